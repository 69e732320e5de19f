// SPDX-License-Identifier: MIT
// Tests of the Exit command: the loop ends at once, during a game too, without a close.

#include "app/main_form.h"
#include "platform/menu.h"
#include "puzzle/board.h"
#include "tests/app/app_fixtures.h"
#include "tests/support/program_test_main.h"
#include "view/sprites.h"

#include <QAction>
#include <QWidget>

class TestExitCommand : public QObject {
    Q_OBJECT

private slots:
    void exitEndsTheLoopWithoutClosingTheWindow();
};

void TestExitCommand::exitEndsTheLoopWithoutClosingTheWindow() {
    PressKey(MainForm, Qt::Key_F2);
    QCOMPARE(GameActive, 1);

    QCOMPARE(RunLoopAfter([] { MainForm->ExitGame->trigger(); }), 0);
    QVERIFY(Application->Terminated());
    QVERIFY(TakeShownBoxes().isEmpty());
    // FormClose did not run: the window is still up and its sprites are still loaded.
    QVERIFY(MainForm->isVisible());
    QVERIFY(SpritesComplete());
}

VELMO_TEST_MAIN(TestExitCommand)
#include "test_exit_command.moc"
