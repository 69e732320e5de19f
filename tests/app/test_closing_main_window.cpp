// SPDX-License-Identifier: MIT
// Tests of closing the main window: the sprites go and the loop ends, during a game too.

#include "app/main_form.h"
#include "puzzle/board.h"
#include "tests/app/app_fixtures.h"
#include "tests/support/program_test_main.h"
#include "view/sprites.h"

#include <QWidget>

class TestClosingMainWindow : public QObject {
    Q_OBJECT

private slots:
    void closingReleasesTheSpritesAndEndsTheLoop();
};

void TestClosingMainWindow::closingReleasesTheSpritesAndEndsTheLoop() {
    PressKey(MainForm, Qt::Key_F2);
    QCOMPARE(GameActive, 1);
    QVERIFY(SpritesComplete());

    QCOMPARE(RunLoopAfter([] { MainForm->close(); }), 0);
    QVERIFY(Application->Terminated());
    QVERIFY(TakeShownBoxes().isEmpty());
    QVERIFY(!MainForm->isVisible());
    QVERIFY(!Sprites.Left && !Sprites.Right && !Sprites.Up && !Sprites.Down && !Sprites.Button);
    for (const auto& digit : Sprites.Digits) {
        QVERIFY(!digit);
    }
}

VELMO_TEST_MAIN(TestClosingMainWindow)
#include "test_closing_main_window.moc"
