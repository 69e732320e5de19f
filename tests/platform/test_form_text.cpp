// SPDX-License-Identifier: MIT
// Tests of the form-resource reader: code page decoding, the value syntax and its errors.

#include "platform/code_page.h"
#include "platform/exception.h"
#include "platform/form_text.h"

#include <QStringList>
#include <QTest>

#include <string>
#include <string_view>

// Feeds hand-written form texts to ParseFormText and raw bytes to DecodeCp1251, and compares what
// comes back with values spelled out in tables. Input is built as bytes in code page 1251, passed
// on by Parse, and judged either as a tree of TFormObject or, through ErrorOf, as the text of the
// EReadError. One text, Sample, serves the structure test, the value table and the test that cuts
// it at every byte, so a change to it touches all three. Line numbers are part of most
// expectations. The declaration here lets TFormValue::Kind be a column type in those tables.
Q_DECLARE_METATYPE(TFormValue::Kind)

namespace {

// The parser puts this name at the front of its messages. The tests that check messages spell
// "tform.dfm" out themselves, so the two must change together.
const std::string_view kResource = "tform.dfm";

// Written by hand for the letters the forms use, so the tests do not trust the decoder.
QByteArray ToCp1251(const QString& text) {
    QByteArray bytes;
    // Goes by UTF-16 unit, so a character beyond U+FFFF arrives as two surrogates, and both fall
    // through to the fatal branch.
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80) {
            bytes += static_cast<char>(u);
        } else if (u >= u'А' && u <= u'я') {
            // А to я are 64 consecutive code points, U+0410 to U+044F, and fill bytes 0xC0 to 0xFF
            // in the same order. П is U+041F, so it becomes 0xC0 + 0x0F = 0xCF.
            bytes += static_cast<char>(0xC0 + (u - u'А'));
        } else if (u == u'Ё') {
            // Ё and ё lie outside that run in Unicode and in the code page alike, hence a branch
            // for each.
            bytes += '\xA8';
        } else if (u == u'ё') {
            bytes += '\xB8';
        } else {
            // Aborts the whole test program, so a new letter in a test text cannot slip through as
            // a wrong byte.
            qFatal("no code page 1251 byte for U+%04X in the test", unsigned(u));
        }
    }
    return bytes;
}

// The view carries an explicit length, which lets a text with a nul byte inside reach the parser
// whole. EReadError is not caught here, so a test that expects a tree fails when the text is
// refused.
TFormObject Parse(const QByteArray& bytes) {
    return ParseFormText(kResource, std::string_view(bytes.constData(), bytes.size()));
}

// An empty result means that the text parsed; the tree itself is dropped. Only EReadError is
// turned into text: an exception of another type escapes and fails the test.
QString ErrorOf(const QByteArray& bytes) {
    try {
        Parse(bytes);
    } catch (const EReadError& e) {
        return QString::fromStdString(e.Message());
    }
    return QString();
}

QByteArray SingleProperty(const QByteArray& value) {
    return "object A: TA\n  P = " + value + "\nend\n";
}

QByteArray Nested(int depth) {
    QByteArray text;
    for (int i = 0; i < depth; ++i) {
        text += "object O" + QByteArray::number(i) + ": TO\n";
    }
    for (int i = 0; i < depth; ++i) {
        text += "end\n";
    }
    return text;
}

QByteArray Sample() {
    const QStringList lines = {
        "object MainForm: TMainForm",
        "  Left = 192",
        "  Font.Height = -11",
        "  Color = $00FF80",
        "  Caption = 'Пятнашки на торе'",
        "  Font.Style = [fsBold, fsUnderline]",
        "  Anchors = []",
        "  Position = poScreenCenter",
        "  OnCreate = FormCreate",
        "  object Panel1: TPanel",
        "    Caption = 'It''s ' +",
        "      'joined'",
        "    object Memo: TMemo",
        "      Lines.Strings = (",
        "        '      ПОМОЩЬ'",
        "        'Ёлка' + ' и ёж'",
        "        #1055#1088'и'#33",
        "        '')",
        "      Tags = ()",
        "    end",
        "  end",
        "  object Label1: TLabel",
        "    Caption = 'F2 - Новая игра'",
        "  end",
        "end",
    };
    // join puts line breaks only between the lines, so the last one is added by hand. The tests
    // that cut the sample count on its final five bytes being "end\r\n".
    return ToCp1251(lines.join("\r\n") + "\r\n");
}

// Reads the items as UTF-8 and keeps their order, empty ones included, so that a failed comparison
// can show the differing entry.
QStringList ToStringList(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items) {
        list += QString::fromStdString(item);
    }
    return list;
}

// Takes the object's own properties in the order read and leaves its children out, so one
// comparison checks names, number and order.
QStringList PropertyNames(const TFormObject& object) {
    QStringList names;
    for (const TFormProperty& property : object.properties) {
        names += QString::fromStdString(property.name);
    }
    return names;
}

// Walks down from the root by names split at slashes: "Panel1/Memo" goes to Panel1, then to its
// child Memo. An empty path has no parts and gives the root itself. The first child of a matching
// name wins. The result points into `root`, which must outlive it.
const TFormObject* FindObject(const TFormObject& root, const QString& path) {
    const TFormObject* object = &root;
    for (const QString& name : path.split('/', Qt::SkipEmptyParts)) {
        const TFormObject* next = nullptr;
        for (const TFormObject& child : object->children) {
            if (QString::fromStdString(child.name) == name) {
                next = &child;
            }
        }
        // A step without a match ends the search with null, which the caller has to check before
        // use.
        if (next == nullptr) {
            return nullptr;
        }
        object = next;
    }
    return object;
}

// Compares all four fields whatever the kind, so the fields a kind does not use must stay zero or
// empty. A failed QCOMPARE returns from this helper only, not from the calling test; both callers
// have nothing left to do after it.
void CompareValue(const TFormValue& value, TFormValue::Kind kind, qint64 integer,
                  const QString& text, const QStringList& items) {
    QCOMPARE(value.kind, kind);
    QCOMPARE(value.integer, integer);
    QCOMPARE(QString::fromStdString(value.text), text);
    QCOMPARE(ToStringList(value.items), items);
}

} // namespace

// Qt Test runs the private slots as tests, and fills the table of a slot from the one with the
// same name plus "_data". Rename the two together, or QFETCH finds no columns.
class TestFormText : public QObject {
    Q_OBJECT

private slots:
    void decodesCodePage_data();
    void decodesCodePage();
    void readsSampleStructure();
    void readsSampleValues_data();
    void readsSampleValues();
    void readsValueSyntax_data();
    void readsValueSyntax();
    void acceptsLimits();
    void rejectsMalformed_data();
    void rejectsMalformed();
    void everyPrefixParsesOrFails();
};

// The rows cover both ends of the main Russian block, 0xC0 and 0xFF, and letters and signs from
// 0x80 to 0xBF, where bytes and code points do not run in step. A plain literal in a QString
// column is read as UTF-8.
void TestFormText::decodesCodePage_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("Left = 1\r\n") << "Left = 1\r\n";
    QTest::newRow("first capital") << QByteArray("\xC0") << "А";
    QTest::newRow("last small") << QByteArray("\xFF") << "я";
    QTest::newRow("yo") << QByteArray("\xA8\xB8") << "Ёё";
    QTest::newRow("serbian dje") << QByteArray("\x80") << "Ђ";
    QTest::newRow("euro") << QByteArray("\x88") << "€";
    QTest::newRow("trade mark") << QByteArray("\x99") << "™";
    QTest::newRow("ukrainian") << QByteArray("\xA5\xB2\xB3\xBF") << "ҐІії";
    QTest::newRow("numero") << QByteArray("\xB9") << "№";
    QTest::newRow("guillemets") << QByteArray("\xAB\xBB") << "«»";
    QTest::newRow("dashes") << QByteArray("\x96\x97") << "–—";
    // Given by its code, since in the source it would look like an ordinary space.
    QTest::newRow("no-break space") << QByteArray("\xA0") << QString(QChar(0xA0));
}

void TestFormText::decodesCodePage() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const TCp1251Text decoded = DecodeCp1251(std::string_view(bytes.constData(), bytes.size()));
    QCOMPARE(QString::fromStdString(decoded.utf8), text);
    // All rows hold defined bytes, for which the line is 0. Byte 0x98, which has no character, is
    // tried through the parser in rejectsMalformed_data.
    QCOMPARE(decoded.undefinedByteLine, 0);
}

// An object's line is the one where its "object" stands. The references below point into `root`,
// so it has to stay alive to the end of the test.
void TestFormText::readsSampleStructure() {
    const TFormObject root = Parse(Sample());
    QCOMPARE(QString::fromStdString(root.name), "MainForm");
    QCOMPARE(QString::fromStdString(root.className), "TMainForm");
    QCOMPARE(root.line, 1);
    // A dotted name such as Font.Height stays one property name and makes no nested object.
    QCOMPARE(PropertyNames(root), QStringList({"Left", "Font.Height", "Color", "Caption",
                                               "Font.Style", "Anchors", "Position", "OnCreate"}));
    // Also guards the indexing below: a failed QCOMPARE leaves the test before a missing child is
    // touched.
    QCOMPARE(root.children.size(), 2u);

    const TFormObject& panel = root.children[0];
    QCOMPARE(QString::fromStdString(panel.name), "Panel1");
    QCOMPARE(QString::fromStdString(panel.className), "TPanel");
    QCOMPARE(panel.line, 10);
    QCOMPARE(PropertyNames(panel), QStringList({"Caption"}));
    QCOMPARE(panel.children.size(), 1u);

    const TFormObject& memo = panel.children[0];
    QCOMPARE(QString::fromStdString(memo.className), "TMemo");
    QCOMPARE(memo.line, 13);
    QCOMPARE(PropertyNames(memo), QStringList({"Lines.Strings", "Tags"}));
    QVERIFY(memo.children.empty());

    const TFormObject& label = root.children[1];
    QCOMPARE(QString::fromStdString(label.name), "Label1");
    // Comes out right only if the lines inside Panel1's two-line caption and Memo's string list
    // were counted too.
    QCOMPARE(label.line, 22);
    QVERIFY(label.children.empty());
}

// `path` is resolved by FindObject, `index` counts the object's own properties from 0, and `line`
// is where the property begins, even when its value runs on to later lines.
void TestFormText::readsSampleValues_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("line");
    QTest::addColumn<TFormValue::Kind>("kind");
    QTest::addColumn<qint64>("integer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");
    using K = TFormValue::Kind;
    QTest::newRow("integer") << "" << 0 << 2 << K::Integer << qint64(192) << "" << QStringList();
    QTest::newRow("negative") << "" << 1 << 3 << K::Integer << qint64(-11) << "" << QStringList();
    // $00FF80 is 0xFF80, or 65408; the leading zeros add nothing.
    QTest::newRow("hex") << "" << 2 << 4 << K::Integer << qint64(0xFF80) << "" << QStringList();
    QTest::newRow("cyrillic") << "" << 3 << 5 << K::String << qint64(0) << "Пятнашки на торе"
                              << QStringList();
    QTest::newRow("set") << "" << 4 << 6 << K::Set << qint64(0) << ""
                         << QStringList({"fsBold", "fsUnderline"});
    QTest::newRow("empty set") << "" << 5 << 7 << K::Set << qint64(0) << "" << QStringList();
    QTest::newRow("identifier") << "" << 6 << 8 << K::Identifier << qint64(0) << "poScreenCenter"
                                << QStringList();
    QTest::newRow("handler") << "" << 7 << 9 << K::Identifier << qint64(0) << "FormCreate"
                             << QStringList();
    QTest::newRow("quote and plus across lines")
        << "Panel1" << 0 << 11 << K::String << qint64(0) << "It's joined" << QStringList();
    // Four items come from four lines. Blanks inside quotes are kept, a plus joins two literals
    // into one item, codes and quoted text that touch join without a plus (#1055#1088'и'#33 is
    // "При!"), and '' counts as an empty item.
    QTest::newRow("string list") << "Panel1/Memo" << 0 << 14 << K::StringList << qint64(0) << ""
                                 << QStringList({"      ПОМОЩЬ", "Ёлка и ёж", "При!", ""});
    // "()" has no items, unlike a list holding one empty string.
    QTest::newRow("empty string list")
        << "Panel1/Memo" << 1 << 19 << K::StringList << qint64(0) << "" << QStringList();
    QTest::newRow("second child") << "Label1" << 0 << 23 << K::String << qint64(0)
                                  << "F2 - Новая игра" << QStringList();
}

void TestFormText::readsSampleValues() {
    QFETCH(QString, path);
    QFETCH(int, index);
    QFETCH(int, line);
    QFETCH(TFormValue::Kind, kind);
    QFETCH(qint64, integer);
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    const TFormObject root = Parse(Sample());
    const TFormObject* object = FindObject(root, path);
    // This check and the next return from the test on failure, before the pointer or the index is
    // used.
    QVERIFY(object != nullptr);
    QVERIFY(index < int(object->properties.size()));
    const TFormProperty& property = object->properties[index];
    QCOMPARE(property.line, line);
    CompareValue(property.value, kind, integer, text, items);
}

// Each value is the only property of an object, set there by SingleProperty. The integer rows
// reach the exact ends of the 32-bit range; the values one step beyond are in
// rejectsMalformed_data.
void TestFormText::readsValueSyntax_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<TFormValue::Kind>("kind");
    QTest::addColumn<qint64>("integer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");
    using K = TFormValue::Kind;
    QTest::newRow("int32 max") << QByteArray("2147483647") << K::Integer << qint64(2147483647) << ""
                               << QStringList();
    // Written as a subtraction because 2147483648 alone does not fit an int.
    QTest::newRow("int32 min") << QByteArray("-2147483648") << K::Integer << qint64(-2147483647 - 1)
                               << "" << QStringList();
    // The value decides what is in range, not the number of digits.
    QTest::newRow("leading zeros")
        << QByteArray("000000000000000000042") << K::Integer << qint64(42) << "" << QStringList();
    QTest::newRow("hex lower case")
        << QByteArray("$7fffffff") << K::Integer << qint64(0x7FFFFFFF) << "" << QStringList();
    // The sign goes before the dollar: -$10 is -16.
    QTest::newRow("negative hex") << QByteArray("-$10") << K::Integer << qint64(-16) << ""
                                  << QStringList();
    QTest::newRow("dotted identifier") << QByteArray("OtherForm.Button1") << K::Identifier
                                       << qint64(0) << "OtherForm.Button1" << QStringList();
    QTest::newRow("empty string") << QByteArray("''") << K::String << qint64(0) << ""
                                  << QStringList();
    // The outer quotes delimit the string and the inner two stand for one quote.
    QTest::newRow("only a quote") << QByteArray("''''") << K::String << qint64(0) << "'"
                                  << QStringList();
    QTest::newRow("codes around text")
        << QByteArray("#13#10'a'#9'b'") << K::String << qint64(0) << "\r\na\tb" << QStringList();
    // 128512 is U+1F600: four bytes in UTF-8, and a pair of surrogates once in a QString.
    QTest::newRow("code beyond 16 bits") << QByteArray("#128512") << K::String << qint64(0)
                                         << QString::fromUtf8("\xF0\x9F\x98\x80") << QStringList();
    QTest::newRow("plus between codes")
        << QByteArray("#1040 + #1041+'c'") << K::String << qint64(0) << "АБc" << QStringList();
    QTest::newRow("tab inside quotes")
        << QByteArray("'a\tb'") << K::String << qint64(0) << "a\tb" << QStringList();
    // Blanks and line breaks may stand on either side of a comma.
    QTest::newRow("set with spaces") << QByteArray("[ a ,b\n , c ]") << K::Set << qint64(0) << ""
                                     << QStringList({"a", "b", "c"});
    // Blanks alone separate the items and a plus binds tighter, so 'a' 'b' + 'c' gives "a" and
    // "bc".
    QTest::newRow("list on one line") << QByteArray("('a' 'b' + 'c')") << K::StringList << qint64(0)
                                      << "" << QStringList({"a", "bc"});
    // An item does not end with its line: a plus at the start of the next line still extends it,
    // so 'a' and 'b' become "ab".
    QTest::newRow("list with plus on next line")
        << QByteArray("(\n 'a'\n + 'b'\n 'c')") << K::StringList << qint64(0) << ""
        << QStringList({"ab", "c"});
}

void TestFormText::readsValueSyntax() {
    QFETCH(QByteArray, value);
    QFETCH(TFormValue::Kind, kind);
    QFETCH(qint64, integer);
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    const TFormObject root = Parse(SingleProperty(value));
    // Makes the access below valid, and shows that nothing in the value was taken for a second
    // property.
    QCOMPARE(root.properties.size(), 1u);
    CompareValue(root.properties[0].value, kind, integer, text, items);
}

// Holds the accepted side of two limits, 32 levels and 1 MiB. The rows "too deep" and "too large"
// hold the refused side, so a changed limit means changing both places.
void TestFormText::acceptsLimits() {
    TFormObject root = Parse(Nested(32));
    int depth = 1;
    // Follows the first child down. The root counts as 1, so 31 steps make 32.
    for (const TFormObject* object = &root; !object->children.empty();
         object = &object->children[0]) {
        ++depth;
    }
    QCOMPARE(depth, 32);

    QByteArray largest = "object A: TA\nend\n";
    // Pads the 17-byte object with blanks to exactly 1048576 bytes, which also shows that blanks
    // after the last "end" are allowed.
    largest += QByteArray((1 << 20) - largest.size(), ' ');
    QCOMPARE(QString::fromStdString(Parse(largest).name), "A");
}

// `line` is where the message must place the error and `word` a piece of its text. For a text that
// ends too soon, the line is the one where it runs out, so a final line break moves it on by one.
void TestFormText::rejectsMalformed_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("word");
    const QByteArray sample = Sample();
    const QString end = "конец файла";
    QTest::newRow("empty") << QByteArray() << 1 << end;
    QTest::newRow("only blanks") << QByteArray(" \r\n\t\n") << 3 << end;
    QTest::newRow("no object") << QByteArray("end\n") << 1 << "\"object\"";
    QTest::newRow("cut after object") << QByteArray("object") << 1 << end;
    QTest::newRow("cut after colon") << QByteArray("object A:\n") << 2 << end;
    QTest::newRow("cut after equals") << QByteArray("object A: TA\n  Left =") << 2 << end;
    QTest::newRow("cut inside set") << QByteArray("object A: TA\n  S = [a,\n") << 3 << end;
    QTest::newRow("cut inside list") << QByteArray("object A: TA\n  L = (\n 'a'\n") << 4 << end;
    QTest::newRow("cut after plus") << QByteArray("object A: TA\n  C = 'a' +") << 2 << end;
    QTest::newRow("cut before last end") << sample.left(sample.size() - 5) << 25 << end;
    QTest::newRow("inner end missing")
        << QByteArray("object A: TA\n  object B: TB\nend\n") << 4 << end;
    QTest::newRow("value where name belongs")
        << QByteArray("object A: TA\n  Left = 1\n  42\nend\n") << 3 << "\"end\"";
    QTest::newRow("two values") << QByteArray("object A: TA\n  Left = 1 2\nend\n") << 2
                                << "\"end\"";
    QTest::newRow("no equals") << QByteArray("object A: TA\n  Left 1\nend\n") << 2 << "\"=\"";
    QTest::newRow("no colon") << QByteArray("object A TA\nend\n") << 1 << "\":\"";
    QTest::newRow("dotted object name")
        << QByteArray("object A.B: TA\nend\n") << 1 << "имя объекта";
    QTest::newRow("no class") << QByteArray("object A: 5\nend\n") << 1 << "имя класса";
    QTest::newRow("bad value") << SingleProperty("=") << 2 << "значение";
    QTest::newRow("closing bracket as value") << SingleProperty("]") << 2 << "значение";
    QTest::newRow("set without comma") << SingleProperty("[a b]") << 2 << "\"]\"";
    QTest::newRow("set of numbers") << SingleProperty("[1]") << 2 << "элемент множества";
    QTest::newRow("set with trailing comma") << SingleProperty("[a,]") << 2 << "элемент";
    QTest::newRow("set of strings") << SingleProperty("['a']") << 2 << "элемент";
    QTest::newRow("list of identifiers") << SingleProperty("(a)") << 2 << "\")\"";
    QTest::newRow("plus before identifier") << SingleProperty("'a' + b") << 2 << "после \"+\"";
    QTest::newRow("plus after number") << SingleProperty("1 + 2") << 2 << "\"end\"";
    // A string may not run past its line, and the error is placed on the line where it was opened.
    QTest::newRow("unterminated string")
        << QByteArray("object A: TA\n  C = 'abc\nend\n") << 2 << "незакрытая строка";
    QTest::newRow("unterminated before crlf")
        << QByteArray("object A: TA\r\n  C = 'abc\r\nend\r\n") << 2 << "незакрытая";
    // The two last quotes are read as one quote inside the string, which therefore never closes.
    QTest::newRow("unterminated at the end")
        << QByteArray("object A: TA\n  C = 'ab''") << 2 << "незакрытая";
    QTest::newRow("control character in string")
        << SingleProperty("'a\x01'") << 2 << "недопустимый символ";
    QTest::newRow("junk after end") << sample + "object" << 26 << "после конца";
    QTest::newRow("second top object")
        << QByteArray("object A: TA\nend\n\nobject B: TB\nend\n") << 4 << "после конца";
    // This text also lacks its "end", yet the message must name the byte and its line.
    QTest::newRow("undefined byte")
        << QByteArray("object A: TA\r\n  C = 'x'\r\n  D = '\x98'\r\n") << 3 << "0x98";
    QTest::newRow("too deep") << Nested(33) << 33 << "вложенность";
    QTest::newRow("too large") << QByteArray("object A: TA\nend\n") + QByteArray(1 << 20, ' ') << 1
                               << "большой";
    QTest::newRow("int32 max + 1") << SingleProperty("2147483648") << 2 << "вне диапазона";
    QTest::newRow("int32 min - 1") << SingleProperty("-2147483649") << 2 << "вне диапазона";
    // Hex is held to the same range as decimal: $80000000 is 2147483648 and does not wrap to a
    // negative number.
    QTest::newRow("hex beyond int32") << SingleProperty("$80000000") << 2 << "вне диапазона";
    QTest::newRow("many digits") << SingleProperty(QByteArray(400, '9')) << 2 << "вне диапазона";
    QTest::newRow("letters after digits") << SingleProperty("12ab") << 2 << "недопустимое число";
    QTest::newRow("lone minus") << SingleProperty("- 1") << 2 << "недопустимое число";
    QTest::newRow("lone dollar") << SingleProperty("$") << 2 << "недопустимое число";
    QTest::newRow("bad hex digit") << SingleProperty("$FG") << 2 << "недопустимое число";
    QTest::newRow("fraction") << SingleProperty("1.5") << 2 << "недопустимый символ";
    QTest::newRow("code zero") << SingleProperty("#0") << 2 << "код символа";
    // 1114112 is 0x110000, one past the last Unicode code point. In the next row 55296 is 0xD800,
    // the first surrogate, which is no character by itself.
    QTest::newRow("code beyond unicode") << SingleProperty("#1114112") << 2 << "код символа";
    QTest::newRow("surrogate code") << SingleProperty("#55296") << 2 << "код символа";
    QTest::newRow("code without digits") << SingleProperty("#'a'") << 2 << "код символа";
    QTest::newRow("huge code") << SingleProperty("#" + QByteArray(50, '9')) << 2 << "код символа";
    QTest::newRow("brace") << SingleProperty("{ 00 }") << 2 << "недопустимый символ";
    QTest::newRow("cyrillic outside quotes")
        << SingleProperty("\xC0") << 2 << "недопустимый символ";
    // The length is given because the literal would otherwise end at its nul: 13 bytes of the
    // first line, the nul, and 4 for "end\n".
    QTest::newRow("nul byte") << QByteArray("object A: TA\n\0end\n", 18) << 2
                              << "недопустимый символ";
    QTest::newRow("empty name part")
        << QByteArray("object A: TA\n  Font. Name = 1\nend\n") << 2 << "недопустимое имя";
    QTest::newRow("comment") << QByteArray("object A: TA\n  // note\nend\n") << 2
                             << "недопустимый символ";
}

// An accepted text gives an empty message, which fails the first check, so no row can pass by
// being parsed.
void TestFormText::rejectsMalformed() {
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, word);
    const QString message = ErrorOf(text);
    const QString prefix = QString("tform.dfm, строка %1: ").arg(line);
    QVERIFY2(message.startsWith(prefix), qPrintable(message));
    QVERIFY2(message.contains(word), qPrintable(message));
}

void TestFormText::everyPrefixParsesOrFails() {
    const QByteArray sample = Sample();
    // The sample ends in "end\r\n"; only a cut that keeps the last "end" whole may parse.
    const qsizetype shortestComplete = sample.size() - 2;
    // Runs from the empty text to the whole one, both included, so cuts also fall inside names,
    // strings and between CR and LF. The three longest texts end in "end", "end\r" and "end\r\n"
    // and must parse.
    for (qsizetype size = 0; size <= sample.size(); ++size) {
        const QString message = ErrorOf(sample.left(size));
        if (size >= shortestComplete) {
            QVERIFY2(message.isEmpty(), qPrintable(message));
        } else {
            QVERIFY2(message.startsWith("tform.dfm, строка "),
                     qPrintable(QString("cut at %1: %2").arg(size).arg(message)));
        }
    }
}

// The generated main creates no application object, so a test added here cannot rely on one.
QTEST_APPLESS_MAIN(TestFormText)

#include "test_form_text.moc"
