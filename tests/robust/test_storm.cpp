// SPDX-License-Identifier: MIT
// Tens of thousands of random inputs on the running game, each followed by the checks.
#include "app/program.h"
#include "input_storm.h"

#include "platform/application.h"
#include "view/sprites.h"

#include <QTest>

#include <cstdio>

class TestStorm : public QObject {
    Q_OBJECT

private slots:
    void survivesRandomInput();
};

void TestStorm::survivesRandomInput() {
    InputStorm storm(20240611u, 30000, true);
    storm.Start();
    RunProgram();
    QVERIFY2(storm.Failure().isEmpty(), qPrintable(storm.Failure()));
    QVERIFY2(storm.Finished(), "the game ended before the storm did");
    QVERIFY2(storm.StartErrors().isEmpty(), qPrintable(storm.StartErrors().join('\n')));
    QVERIFY2(!SpritesComplete(), "closing the main window releases the sprites");

    const StormStats& stats = storm.Stats();
    std::printf("%d inputs: %d deals, %d turns, %d games won, %d kept after No, %d dialogs, "
                "%d inputs behind a box\n",
                stats.Inputs, stats.Deals, stats.Turns, stats.Wins, stats.Kept, stats.Dialogs,
                stats.BlockedProbes);
    // A storm that never reached these would check far less than it seems to.
    QVERIFY(stats.Wins > 0);
    QVERIFY(stats.Kept > 0);
    QVERIFY(stats.BlockedProbes > 0);
}

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    TestStorm test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_storm.moc"
