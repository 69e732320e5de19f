// SPDX-License-Identifier: MIT
// The game's own set of faces: only its four, the same face for every family the windows ask for
// as on a system with DejaVu alone, and the system's rendering settings for each.
#include "platform/font.h"
#include "platform/font_set.h"
#include "platform/form_text.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QTest>
#include <QWidget>

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Checks the fontconfig configuration that UseTheGamesFaces puts in force for the whole process.
// main installs it before the QApplication exists, because Qt takes its fonts from whatever
// configuration is current. The tests then read it through fontconfig calls given a null
// configuration, or through Qt's own font lookup. A second configuration, the system's own, is
// loaded once before the tests and kept beside it, so that the two can be asked the same question
// about the same file and their answers compared as text.
class TestFontSet : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void onlyTheGamesFacesAreListed();
    void eachFamilyFindsItsFace_data();
    void eachFamilyFindsItsFace();
    void renderingIsTheSystems_data();
    void renderingIsTheSystems();
    void renderingFollowsTheSettingsFolder_data();
    void renderingFollowsTheSettingsFolder();
    void aPlayersConfigurationIsKept();

private:
    // fontconfig's configuration of the system, every face of it.
    FcConfig* system_ = nullptr;
};

namespace {

// The trailing slash lets a file name be appended directly. It also lets the listing strip the
// folder, so a face from anywhere else keeps its full path and fails the comparison.
const QString Folder = QStringLiteral("/usr/share/fonts/truetype/dejavu/");

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// As the toolkit asks fontconfig how to render one face at one size.
Pattern Rendering(FcConfig* config, const QString& file) {
    Pattern pattern(FcPatternCreate());
    // fontconfig copies the string, so the temporary made by toUtf8() need not outlive this call.
    FcPatternAddString(pattern.get(), FC_FILE,
                       reinterpret_cast<const FcChar8*>(file.toUtf8().constData()));
    FcPatternAddDouble(pattern.get(), FC_PIXEL_SIZE, 11);
    // The order matters: the configuration's rules run first, then FcDefaultSubstitute fills in
    // only what they left unset, and FcFontMatch expects both to have been done. A null config
    // stands for the current one.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    return Pattern(FcFontMatch(config, pattern.get(), &result));
}

QString Setting(FcPattern* pattern, const char* name) {
    FcValue value;
    // A missing setting and a missing pattern both read as "unset", so two configurations that
    // both leave a setting alone compare equal.
    if (!pattern || FcPatternGet(pattern, name, 0, &value) != FcResultMatch) {
        return QStringLiteral("unset");
    }
    switch (value.type) {
    case FcTypeBool:
        return value.u.b ? QStringLiteral("true") : QStringLiteral("false");
    case FcTypeInteger:
        return QString::number(value.u.i);
    // Values of other types all give the same text, so a setting that is neither a boolean nor an
    // integer needs a case of its own before it can be compared.
    default:
        return QStringLiteral("?");
    }
}

// The font of a control whose form file gives it this Font.Style.
QFont FormFont(std::vector<std::string> style) {
    // A widget needs the QApplication, so this may be called from the tests and their data
    // functions but not before main has built it. The font is returned by value and outlives the
    // control.
    QWidget control;
    TFormProperty property{"Font.Style", {TFormValue::Kind::Set, 0, {}, std::move(style)}};
    SetFontProperty(control, property);
    return control.font();
}

} // namespace

void TestFontSet::initTestCase() {
    // This loads the system's configuration without making it current, so the game's own stays in
    // force for calls that pass null.
    system_ = FcInitLoadConfigAndFonts();
    QVERIFY(system_);
}

void TestFontSet::cleanupTestCase() {
    FcConfigDestroy(system_);
}

void TestFontSet::onlyTheGamesFacesAreListed() {
    FcPattern* any = FcPatternCreate();
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, any, fields);
    QStringList files;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        // The string belongs to the font set, so it is copied into the list before the set is
        // destroyed.
        FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file);
        files << QString::fromUtf8(reinterpret_cast<const char*>(file)).remove(Folder);
    }
    FcFontSetDestroy(fonts);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(any);
    // fontconfig promises no order. Sorted, '-' comes before '.', which puts the bold file ahead
    // of the regular one.
    files.sort();
    QCOMPARE(files, QStringList({"DejaVuSans-Bold.ttf", "DejaVuSans.ttf",
                                 "DejaVuSansCondensed-Bold.ttf", "DejaVuSansCondensed.ttf"}));
}

void TestFontSet::eachFamilyFindsItsFace_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("style");
    QTest::newRow("a form's bold") << FormFont({"fsBold"}) << "DejaVu Sans"
                                   << "Bold";
    QTest::newRow("a form's regular") << FormFont({}) << "DejaVu Sans Condensed"
                                      << "Condensed";
    QTest::newRow("the toolkit's default") << QGuiApplication::font() << "DejaVu Sans"
                                           << "Book";
    QTest::newRow("a desktop theme's face")
        << QFont(QStringLiteral("Cantarell"), 11) << "DejaVu Sans"
        << "Book";
    QTest::newRow("a face the desktop has beside DejaVu")
        << QFont(QStringLiteral("Noto Sans CJK SC"), 11) << "DejaVu Sans"
        << "Book";
}

void TestFontSet::eachFamilyFindsItsFace() {
    QFETCH(QFont, font);
    QFETCH(QString, family);
    QFETCH(QString, style);
    // QRawFont reports the face that was really chosen, where the QFont would only repeat the
    // family asked for.
    const QRawFont raw = QRawFont::fromFont(font);
    QCOMPARE(raw.familyName(), family);
    QCOMPARE(raw.styleName(), style);
}

void TestFontSet::renderingIsTheSystems_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("setting");
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansCondensed.ttf",
                             "DejaVuSansCondensed-Bold.ttf"}) {
        for (const char* setting : {FC_ANTIALIAS, FC_HINTING, FC_HINT_STYLE, FC_AUTOHINT, FC_RGBA,
                                    FC_LCD_FILTER, FC_EMBEDDED_BITMAP}) {
            QTest::addRow("%s %s", file, setting) << Folder + file << setting;
        }
    }
}

void TestFontSet::renderingIsTheSystems() {
    QFETCH(QString, file);
    QFETCH(QString, setting);
    const QByteArray name = setting.toLatin1();
    // Null selects the current configuration, which is the game's since main installed it.
    const Pattern ours = Rendering(nullptr, file);
    const Pattern theirs = Rendering(system_, file);
    QVERIFY(ours && theirs);
    QCOMPARE(Setting(ours.get(), name.constData()), Setting(theirs.get(), name.constData()));
}

// A conf.d of the test's own, whose names no fixed list of fontconfig's files would know: a
// rendering setting is taken by its number alone, and an entry fontconfig would not read as one,
// past the rendering numbers or not ending in ".conf", is left out.
void TestFontSet::renderingFollowsTheSettingsFolder_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("value");
    QTest::newRow("10-sub-pixel-none.conf") << FC_RGBA << QString::number(FC_RGBA_NONE);
    QTest::newRow("11-lcdfilter-none.conf") << FC_LCD_FILTER << QString::number(FC_LCD_NONE);
    QTest::newRow("19-autohint.conf") << FC_AUTOHINT << "true";
    // With no rule for hinting, FcDefaultSubstitute sets it to true, so this row and the next
    // expect the plain default.
    QTest::newRow("20-unhinted.conf, not read") << FC_HINTING << "true";
    QTest::newRow("10-unhinted.conf.dpkg-old, not read") << FC_HINTING << "true";
}

void TestFontSet::renderingFollowsTheSettingsFolder() {
    QFETCH(QString, setting);
    QFETCH(QString, value);
    const QString folder = QFINDTESTDATA("font-settings");
    QVERIFY(!folder.isEmpty());
    FcConfig* const config = velmo_platform::CreateTheGamesFaceSet(folder.toStdString());
    QVERIFY(config);
    const Pattern rendering = Rendering(config, Folder + "DejaVuSans.ttf");
    // Released before the comparison, because QCOMPARE returns from the function on a mismatch.
    FcConfigDestroy(config);
    QCOMPARE(Setting(rendering.get(), setting.toLatin1().constData()), value);
}

void TestFontSet::aPlayersConfigurationIsKept() {
    FcConfig* const current = FcConfigGetCurrent();
    for (const char* variable : {"FONTCONFIG_FILE", "FONTCONFIG_PATH"}) {
        qputenv(variable, "/etc/fonts");
        QVERIFY(!velmo_platform::UseTheGamesFaces());
        // Cleared on each pass so that the second variable is tried alone.
        qunsetenv(variable);
        QCOMPARE(FcConfigGetCurrent(), current);
    }
}

int main(int argc, char* argv[]) {
    if (!velmo_platform::UseTheGamesFaces()) {
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    TestFontSet test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_font_set.moc"
