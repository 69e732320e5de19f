// SPDX-License-Identifier: MIT
// Tests of a start with a resource set that lacks the sprite "Or5".

#include "app/dialogs/about_form.h"
#include "app/dialogs/help_form.h"
#include "app/main_form.h"
#include "puzzle/board.h"
#include "tests/app/app_fixtures.h"
#include "tests/support/board_picture.h"
#include "tests/support/main_picture_size.h"
#include "tests/support/program_test_main.h"
#include "view/sprites.h"

#include <QWidget>

// The slots depend on their order: the first takes the box shown during the start off the list,
// and the last expects that list to be empty.
class TestStartMissingSprite : public QObject {
    Q_OBJECT

public:
    // The error box opens while the program is still starting, before any test slot runs, so its
    // answer has to be queued by then.
    static void BeforeStart() { ScheduleAnswer("OK"); }

private slots:
    void startShowsTheErrorOnce();
    void startUpGoesOn();
    void laterEventsShowNothing();
};

void TestStartMissingSprite::startShowsTheErrorOnce() {
    const QList<ShownBox> boxes = TakeShownBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes[0].Expected);
    QVERIFY2(boxes[0].Text.contains("Or5"), qPrintable(boxes[0].Text));
    QVERIFY(boxes[0].Text.endsWith('.'));
    QCOMPARE(boxes[0].Title, QString::fromStdString(Application->Title()));
    QCOMPARE(boxes[0].Buttons, QStringList{"OK"});
}

void TestStartMissingSprite::startUpGoesOn() {
    QVERIFY(MainForm && AboutForm && HelpForm);
    QCOMPARE(Application->MainForm(), MainForm);
    QVERIFY(MainForm->isVisible());
    QVERIFY(!AboutForm->isVisible());
    QVERIFY(!HelpForm->isVisible());
    QCOMPARE(MainForm->ClientWidth(), MainPictureSize());
    QCOMPARE(MainForm->ClientHeight(), MainPictureSize());
    // The load stopped at the missing sprite: it was created, the ones after it were not.
    QVERIFY(!SpritesComplete());
    QVERIFY(Sprites.Digits[4] && !Sprites.Digits[4]->Empty());
    // Two different states: the fifth digit is an object with no picture in it, while 6 to 9 are
    // null pointers.
    QVERIFY(Sprites.Digits[5] && Sprites.Digits[5]->Empty());
    for (int digit = 6; digit < 10; ++digit) {
        QVERIFY(!Sprites.Digits[digit]);
    }
}

void TestStartMissingSprite::laterEventsShowNothing() {
    // The keys below go through the sizes 3 to 6 and a new game. The same picture at the end shows
    // that none of them drew a board while the sprites are incomplete.
    const QImage before = BoardPicture();
    QWidget* window = MainForm;
    window->repaint();
    BoardWidget()->repaint();
    window->grab();
    // Without a game the size keys ask nothing; F2 then starts one.
    for (const int key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F2}) {
        PressKey(window, key);
        // On the 4x4 board in a 420 picture, which spans 130 to 290, the first four points lie
        // beyond its sides and (200, 200) lies inside.
        for (const QPoint at : {QPoint(100, 150), QPoint(150, 100), QPoint(310, 150),
                                QPoint(150, 310), QPoint(200, 200)}) {
            ClickAt(BoardWidget(), at);
        }
        window->repaint();
    }
    QCOMPARE(GameActive, 1);
    // Hiding and showing brings a new round of window events, a further chance for the error to
    // come up again.
    window->hide();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();

    QVERIFY(TakeShownBoxes().isEmpty());
    QCOMPARE(BoardPicture(), before);
}

VELMO_TEST_MAIN(TestStartMissingSprite)
#include "test_start_missing_sprite.moc"
