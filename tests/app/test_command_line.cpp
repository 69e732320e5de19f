// SPDX-License-Identifier: MIT
// Tests of the command line's answers: what starts the game, what is answered, what is refused.

#include "app/command_line.h"

#include <QStringList>
#include <QTest>

#include <sstream>
#include <vector>

namespace {

// Stands for an empty answer, so that the status column can stay a plain int: value_or turns "no
// exit status" into -1, which no row uses as a real status (those are 0 and 2).
constexpr int Starts = -1;

} // namespace

// Table-driven: answers runs once for each row of answers_data, feeding the row's words as argv
// and comparing the exit status, the first line of stdout and the whole of stderr.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
};

void TestCommandLine::answers_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("status");
    // The first line printed on stdout, with its end.
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString usage = "Usage: velmo [--help | --version] [Qt's options]\n";
    const QString version = QStringLiteral("velmo " VELMO_VERSION "\n");
    auto unknown = [](const QString& word) {
        return "velmo: unknown argument '" + word + "' (try 'velmo --help')\n";
    };

    QTest::newRow("nothing") << QStringList{"velmo"} << Starts << ""
                             << "";
    QTest::newRow("Qt's option and its value")
        << QStringList{"velmo", "-platform", "xcb"} << Starts << ""
        << "";
    QTest::newRow("Qt's option with two dashes")
        << QStringList{"velmo", "--display", ":1"} << Starts << ""
        << "";
    QTest::newRow("Qt's options of X11 and of widgets")
        << QStringList{"velmo", "-geometry", "+0+0", "-style=fusion", "-reverse"} << Starts << ""
        << "";
    QTest::newRow("Qt's option missing its value")
        << QStringList{"velmo", "-qwindowtitle"} << Starts << ""
        << "";
    // "--help" is taken as the title that -qwindowtitle expects, so the game starts and no usage
    // is printed.
    QTest::newRow("a value of Qt's is not read as an option")
        << QStringList{"velmo", "-qwindowtitle", "--help"} << Starts << ""
        << "";

    QTest::newRow("help") << QStringList{"velmo", "--help"} << 0 << usage << "";
    QTest::newRow("help among Qt's options")
        << QStringList{"velmo", "-platform", "offscreen", "--help"} << 0 << usage << "";
    QTest::newRow("version") << QStringList{"velmo", "--version"} << 0 << version << "";
    // Precedence does not follow word order: --version comes first here, yet the usage is what
    // gets printed.
    QTest::newRow("help before version")
        << QStringList{"velmo", "--version", "--help"} << 0 << usage << "";

    QTest::newRow("unknown option")
        << QStringList{"velmo", "--size=5"} << 2 << "" << unknown("--size=5");
    QTest::newRow("a word that is no option")
        << QStringList{"velmo", "board"} << 2 << "" << unknown("board");
    QTest::newRow("short help is not ours")
        << QStringList{"velmo", "-h"} << 2 << "" << unknown("-h");
    QTest::newRow("the end of options is not ours")
        << QStringList{"velmo", "--"} << 2 << "" << unknown("--");
    // The bad word comes after --help and stdout must still be empty, so the whole line has to be
    // read before anything is printed.
    QTest::newRow("a fault wins over help")
        << QStringList{"velmo", "--help", "-x"} << 2 << "" << unknown("-x");
    // The complaint begins with the fixed "velmo:", not with the path in argv[0].
    QTest::newRow("named as started")
        << QStringList{"/usr/games/velmo", "-x"} << 2 << "" << unknown("-x");
}

void TestCommandLine::answers() {
    QFETCH(QStringList, words);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // Owns the UTF-8 text that argv points into, so it has to outlive the call.
    std::vector<QByteArray> bytes;
    for (const QString& word : words) {
        bytes.push_back(word.toUtf8());
    }
    std::vector<const char*> argv;
    for (const QByteArray& word : bytes) {
        argv.push_back(word.constData());
    }
    // Closes the array as main's argv is closed; the count passed below leaves this entry out.
    argv.push_back(nullptr);
    std::ostringstream printed;
    std::ostringstream complained;

    const std::optional<int> answer =
        AnswerCommandLine(int(words.size()), argv.data(), printed, complained);

    QCOMPARE(answer.value_or(Starts), status);
    const QString shown = QString::fromStdString(printed.str());
    // Cuts after the first newline. With nothing printed indexOf gives -1, so left(0) yields the
    // empty string that the starting and refused rows expect.
    QCOMPARE(shown.left(shown.indexOf('\n') + 1), out);
    QCOMPARE(QString::fromStdString(complained.str()), err);
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
