// SPDX-License-Identifier: MIT
// Tests of building a form from its resource: the faults a broken resource reports.

#include "platform/application.h"
#include "platform/button.h"
#include "platform/form.h"

#include <QMouseEvent>
#include <QTest>

#include <memory>
#include <string>

namespace {

// Reads the form resource named after `className`; the test's own forms/ hold them.
class TProbeForm : public TForm {
    Q_OBJECT

public:
    explicit TProbeForm(const std::string& className) : TForm(className) {
        Bind("Button1", Button1);
    }

    TButton* Button1 = nullptr;
    int created = 0;

public slots:
    void Created() { ++created; }
    void Pressed(QMouseEvent*) {}
};

} // namespace

class TestFormBuilding : public QObject {
    Q_OBJECT

private slots:
    void goodFormBindsItsParts();
    void brokenFormNamesFileAndLine_data();
    void brokenFormNamesFileAndLine();
};

void TestFormBuilding::goodFormBindsItsParts() {
    // Each broken resource below is this one with a single fault.
    TProbeForm form("TProbeGood");
    form.ReadFormResource();
    QCOMPARE(form.windowTitle(), QString("Probe"));
    QCOMPARE(form.ClientWidth(), 120);
    QVERIFY(form.Button1);
    QCOMPARE(form.Button1->x(), 8);
    form.OnCreate();
    form.Button1->click();
    QCOMPARE(form.created, 2);
}

void TestFormBuilding::brokenFormNamesFileAndLine_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("named"); // what the message must mention besides the place

    QTest::newRow("unknown component class") << "TProbeUnknownClass" << 6 << "TTrackBar";
    QTest::newRow("unknown property") << "TProbeUnknownProperty" << 5 << "Flavour";
    QTest::newRow("handler not registered") << "TProbeMissingHandler" << 5 << "NobodyClick";
    QTest::newRow("handler of the wrong type") << "TProbeWrongHandler" << 5 << "Pressed";
    QTest::newRow("value of the wrong kind") << "TProbeWrongKind" << 4 << "Left";
    QTest::newRow("field component missing") << "TProbeMissingField" << 1 << "Button1";
    QTest::newRow("field component of another class") << "TProbeFieldClass" << 1 << "Button1";
    QTest::newRow("truncated file") << "TProbeTruncated" << 5 << "";
    QTest::newRow("wrong top-level class") << "TProbeWrongTop" << 1 << "TProbeSomethingElse";
    // The layouts were measured in one face; another would not fit them.
    QTest::newRow("a face the forms are not laid out in") << "TProbeWrongFace" << 5 << "Font.Name";
    // Found as the form is read, though the picture is decoded only when first shown.
    QTest::newRow("picture not in the program") << "TProbeMissingPicture" << 7 << "NoSuchPicture";
}

void TestFormBuilding::brokenFormNamesFileAndLine() {
    QFETCH(QString, className);
    QFETCH(int, line);
    QFETCH(QString, named);

    TProbeForm form(className.toStdString());
    try {
        form.ReadFormResource();
        QFAIL("a broken form resource was read");
    } catch (const EReadError& error) {
        const QString message = QString::fromStdString(error.Message());
        const QString place =
            QStringLiteral("%1.dfm, строка %2: ").arg(className.toLower()).arg(line);
        QVERIFY2(message.startsWith(place), qPrintable(message));
        QVERIFY2(message.contains(named), qPrintable(message));
    }
}

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    TestFormBuilding test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_form_building.moc"
