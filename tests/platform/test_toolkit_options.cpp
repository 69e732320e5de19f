// SPDX-License-Identifier: MIT
// Tests of taking Qt's options off the command line before Qt reads it.

#include "platform/toolkit_options.h"

#include <QStringList>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

// Checks that TakeToolkitOption takes an option and its value out of an argument array in place
// and returns the value. Each row gives the words before, the words left and the value expected;
// the test builds a C-style array from them and compares what remains.
class TestToolkitOptions : public QObject {
    Q_OBJECT

private slots:
    void takesOption_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("value");
        const QString none;
        QTest::newRow("not given")
            << QStringList{"velmo", "-reverse"} << QStringList{"velmo", "-reverse"} << none;
        QTest::newRow("given") << QStringList{"velmo", "-reverse", "-platform", "xcb", "-sync"}
                               << QStringList{"velmo", "-reverse", "-sync"} << "xcb";
        QTest::newRow("with two dashes")
            << QStringList{"velmo", "--platform", "wayland"} << QStringList{"velmo"} << "wayland";
        // Both pairs go, so five words become one, and the later value wins.
        QTest::newRow("given twice, the last counts")
            << QStringList{"velmo", "-platform", "xcb", "-platform", "wayland"}
            << QStringList{"velmo"} << "wayland";
        // Here "-platform" stands where the value of "-display" belongs, so it is not taken as an
        // option.
        QTest::newRow("the value of another option")
            << QStringList{"velmo", "-display", "-platform"}
            << QStringList{"velmo", "-display", "-platform"} << none;
        QTest::newRow("missing its value")
            << QStringList{"velmo", "-platform"} << QStringList{"velmo", "-platform"} << none;
    }

    // The words are in an array exactly as long as they are, with no room for a closing null
    // pointer: where nothing is taken, nothing past them may be written.
    void takesOption() {
        QFETCH(QStringList, words);
        QFETCH(QStringList, left);
        QFETCH(QString, value);
        std::vector<std::string> storage;
        for (const QString& word : words) {
            storage.push_back(word.toStdString());
        }
        std::vector<char*> argv;
        // Pointers are taken only after storage is full, since a push_back could move the strings.
        for (std::string& word : storage) {
            argv.push_back(word.data());
        }
        int argc = int(argv.size());

        const std::optional<std::string_view> taken =
            velmo_platform::TakeToolkitOption(argc, argv.data(), "-platform");

        QStringList kept;
        for (int index = 0; index < argc; ++index) {
            kept << QString::fromUtf8(argv[std::size_t(index)]);
        }
        QCOMPARE(kept, left);
        // A shortened list must end in a null pointer, as argv does: three words cut to one leave
        // it at index 1. With nothing taken, that index would lie past the array.
        if (argc < int(argv.size())) {
            QCOMPARE(argv[std::size_t(argc)], nullptr);
        }
        QCOMPARE(taken ? QString::fromUtf8(taken->data(), qsizetype(taken->size())) : QString(),
                 value);
    }
};

QTEST_APPLESS_MAIN(TestToolkitOptions)
#include "test_toolkit_options.moc"
