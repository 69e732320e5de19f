// SPDX-License-Identifier: MIT
// Tests of New game and the size commands in and out of a game, driven through the menu.

#include "app/main_form.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "puzzle/board.h"
#include "tests/app/app_fixtures.h"
#include "tests/support/board_picture.h"
#include "tests/support/main_picture_size.h"
#include "tests/support/program_test_main.h"
#include "view/board_view.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace {

// A point of the right arrow of row 0 of the 4x4 board: the board starts at 130 in the shipped
// 420 x 420 picture, and the arrow 10 past it.
QPoint FirstRowRightArrow() {
    const int board = (MainPictureSize() - 4 * 40) / 2;
    // With a 420 picture this is (320, 150). The board ends at 130 + 160 = 290, the arrow starts
    // 10 further on, and 20 more goes into it; 20 below the board's top is halfway down the first
    // row.
    return QPoint(board + 4 * 40 + 10 + 20, board + 20);
}

// Compared as a whole with the text of the box, so a change of the program's wording has to be
// made here too.
const QString Question = QStringLiteral("Вы действительно хотите прервать текущую игру?");

// The two ways to give one command. A row of the table picks one of them through its byKey column.
struct Command {
    TMenuItem* Item;
    Qt::Key Key;
};

// Takes the names used in the "command" column. Whatever is not matched above ends at pole6, so a
// further command needs its own branch before the last return.
Command CommandNamed(const QString& name) {
    if (name == "new") {
        return {MainForm->NewGame, Qt::Key_F2};
    }
    if (name == "3") {
        return {MainForm->pole3, Qt::Key_F5};
    }
    if (name == "4") {
        return {MainForm->pole4, Qt::Key_F6};
    }
    if (name == "5") {
        return {MainForm->pole5, Qt::Key_F7};
    }
    return {MainForm->pole6, Qt::Key_F8};
}

// The state a row starts from: an ordered board of `size`, or a game on it that is one turn
// away from order. The hints are shown again so that every row sees them go.
void Prepare(bool game, int size) {
    // The board and the flag are set directly and not through the menu, so no question can come
    // up, whatever state the row before left behind.
    ResetBoard(size);
    GameActive = 0;
    if (game) {
        // Makes the start differ from the ordered board, so that "unchanged" and "ordered" are
        // different results. One turn of the same row to the right undoes it, which
        // questionBlocksTheMainWindow relies on.
        RotateRowLeft(0);
        GameActive = 1;
    }
    MainForm->Label1->setVisible(true);
    MainForm->Label2->setVisible(true);
    // The cells were changed without the view, so the picture has to be brought up to date before
    // a test keeps a copy of it to compare with.
    DrawBoard();
    QCoreApplication::processEvents();
}

// The list is taken by value because sorting reorders it. Equality after the sort means that no
// cell is missing and none is doubled. An ordered board passes too, so the caller also checks that
// the cells changed.
bool IsArrangementOf(QList<int> cells, int size) {
    std::sort(cells.begin(), cells.end());
    return cells == OrderedCells(size);
}

} // namespace

// The rows share one main window and the global board. Prepare sets the board, flag and hints for
// each row, while init and cleanup keep the focus and the queue of boxes from leaking into the
// next one.
class TestGameCommands : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void commandFromEachState_data();
    void commandFromEachState();
    void questionBlocksTheMainWindow();
};

void TestGameCommands::init() {
    // Activation arrives through the event loop, so this polls. A shortcut works only while its
    // window is active.
    QTRY_COMPARE(QApplication::activeWindow(), MainForm);
}

void TestGameCommands::cleanup() {
    // An answer still queued means that an expected question never came. Left there, it would be
    // given to a box of the next row.
    QCOMPARE(DropPendingAnswers(), 0);
    TakeShownBoxes();
}

// Outside a game a command runs at once. In a game "Да" runs it and "Нет" keeps the flag, the size
// and the cells. New game leaves a game running at the size it found, while a size command ends
// the game with an ordered board.
void TestGameCommands::commandFromEachState_data() {
    QTest::addColumn<bool>("game");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("command"); // "new" or the size it switches to
    QTest::addColumn<bool>("byKey");      // its function key, or a click on its menu item
    QTest::addColumn<QString>("answer");  // empty: no question is expected
    QTest::addColumn<int>("gameAfter");
    QTest::addColumn<int>("sizeAfter");
    QTest::addColumn<QString>("board"); // "dealt", "ordered" or "unchanged"

    // Names for the values of the byKey column, so that the rows can be read without counting
    // columns.
    const bool key = true;
    const bool menu = false;
    QTest::newRow("no game, F2") << false << 4 << "new" << key << "" << 1 << 4 << "dealt";
    QTest::newRow("no game, New game") << false << 4 << "new" << menu << "" << 1 << 4 << "dealt";
    QTest::newRow("no game, F2 on 3*3") << false << 3 << "new" << key << "" << 1 << 3 << "dealt";
    QTest::newRow("no game, F2 on 6*6") << false << 6 << "new" << key << "" << 1 << 6 << "dealt";
    QTest::newRow("no game, F5") << false << 4 << "3" << key << "" << 0 << 3 << "ordered";
    QTest::newRow("no game, F6 on 4*4") << false << 4 << "4" << key << "" << 0 << 4 << "ordered";
    QTest::newRow("no game, F7") << false << 4 << "5" << key << "" << 0 << 5 << "ordered";
    QTest::newRow("no game, F8") << false << 4 << "6" << key << "" << 0 << 6 << "ordered";
    QTest::newRow("no game, 3*3") << false << 6 << "3" << menu << "" << 0 << 3 << "ordered";
    QTest::newRow("no game, 4*4") << false << 6 << "4" << menu << "" << 0 << 4 << "ordered";
    QTest::newRow("no game, 5*5") << false << 3 << "5" << menu << "" << 0 << 5 << "ordered";
    QTest::newRow("no game, 6*6") << false << 3 << "6" << menu << "" << 0 << 6 << "ordered";

    QTest::newRow("game, F2, yes") << true << 4 << "new" << key << "Да" << 1 << 4 << "dealt";
    QTest::newRow("game, New game, yes") << true << 5 << "new" << menu << "Да" << 1 << 5 << "dealt";
    QTest::newRow("game, F2, no") << true << 4 << "new" << key << "Нет" << 1 << 4 << "unchanged";
    QTest::newRow("game, New game, no")
        << true << 6 << "new" << menu << "Нет" << 1 << 6 << "unchanged";
    QTest::newRow("game, F5, yes") << true << 4 << "3" << key << "Да" << 0 << 3 << "ordered";
    // Choosing the size already in use is no exception: it asks during a game, and "Да" still
    // drops the game and puts the board in order.
    QTest::newRow("game, F6 on 4*4, yes") << true << 4 << "4" << key << "Да" << 0 << 4 << "ordered";
    QTest::newRow("game, F7, yes") << true << 6 << "5" << key << "Да" << 0 << 5 << "ordered";
    QTest::newRow("game, F8, yes") << true << 3 << "6" << key << "Да" << 0 << 6 << "ordered";
    QTest::newRow("game, 3*3, no") << true << 4 << "3" << menu << "Нет" << 1 << 4 << "unchanged";
    QTest::newRow("game, 4*4 on 4*4, no")
        << true << 4 << "4" << menu << "Нет" << 1 << 4 << "unchanged";
    QTest::newRow("game, F7, no") << true << 4 << "5" << key << "Нет" << 1 << 4 << "unchanged";
    QTest::newRow("game, F8, no") << true << 5 << "6" << key << "Нет" << 1 << 5 << "unchanged";
    QTest::newRow("game, 6*6, yes") << true << 5 << "6" << menu << "Да" << 0 << 6 << "ordered";
}

void TestGameCommands::commandFromEachState() {
    QFETCH(bool, game);
    QFETCH(int, size);
    QFETCH(QString, command);
    QFETCH(bool, byKey);
    QFETCH(QString, answer);
    QFETCH(int, gameAfter);
    QFETCH(int, sizeAfter);
    QFETCH(QString, board);

    Prepare(game, size);
    const QList<int> before = BoardCells();
    const QImage pictureBefore = BoardPicture();
    // Stays false if the callback never runs, so the check below also proves that it did.
    bool hintsHiddenWhenAsked = false;
    if (!answer.isEmpty()) {
        // Queued before the command, because the box opens and closes inside the command's own
        // call. The hints are looked at while the question is up, which shows that they go even
        // when the answer is "Нет".
        ScheduleAnswer(answer, [&hintsHiddenWhenAsked](const ShownBox&) {
            hintsHiddenWhenAsked = !MainForm->Label1->isVisible() && !MainForm->Label2->isVisible();
        });
    }

    const Command run = CommandNamed(command);
    if (byKey) {
        PressKey(MainForm, run.Key);
    } else {
        run.Item->trigger();
    }

    const QList<ShownBox> boxes = TakeShownBoxes();
    if (answer.isEmpty()) {
        QCOMPARE(boxes.size(), 0);
    } else {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].Title, QStringLiteral("Velmo"));
        QCOMPARE(boxes[0].Text, Question);
        QCOMPARE(boxes[0].Buttons, (QStringList{"Да", "Нет"}));
        QCOMPARE(boxes[0].Answer, answer);
        QVERIFY(hintsHiddenWhenAsked);
    }
    QCOMPARE(PendingAnswers(), 0);
    QCOMPARE(GameActive, gameAfter);
    QCOMPARE(BoardSize, sizeAfter);
    // isHidden tells that the label itself was hidden; isVisible alone would also be false if only
    // its parent were.
    QVERIFY(MainForm->Label1->isHidden());
    QVERIFY(MainForm->Label2->isHidden());
    QVERIFY(!MainForm->Label1->isVisible());
    QVERIFY(!MainForm->Label2->isVisible());

    const QList<int> after = BoardCells();
    if (board == "dealt") {
        QVERIFY(IsArrangementOf(after, sizeAfter));
        // Without a game the start was the ordered board, so this also rules out a deal that
        // leaves it in order.
        QVERIFY(after != before);
    } else if (board == "ordered") {
        QCOMPARE(after, OrderedCells(sizeAfter));
    } else {
        QCOMPARE(after, before);
        // Kept games are not redrawn either.
        QCOMPARE(BoardPicture(), pictureBefore);
    }
    QTRY_COMPARE(QApplication::activeWindow(), MainForm);
}

void TestGameCommands::questionBlocksTheMainWindow() {
    Prepare(true, 4);
    const QList<int> before = BoardCells();
    QList<int> whileAsked;
    // The callback runs while the question is open, so its input arrives when the main window
    // should be blocked.
    ScheduleAnswer("Нет", [&whileAsked](const ShownBox&) {
        // F2, F5 and a press on the right arrow of the top row, which would put it in order.
        PressKey(MainForm, Qt::Key_F2);
        PressKey(MainForm, Qt::Key_F5);
        ClickAt(BoardWidget(), FirstRowRightArrow());
        // The box gets a size key as well, since a key it does not use must not pass on to the
        // menu behind it.
        PressKey(QApplication::activeModalWidget(), Qt::Key_F8);
        // Lets anything the input has queued take effect before the cells are read.
        QCoreApplication::processEvents();
        whileAsked = BoardCells();
    });
    PressKey(MainForm, Qt::Key_F2);

    // One box in all: the F2 and F5 pressed during the question did not ask a second one.
    QCOMPARE(TakeShownBoxes().size(), 1);
    QCOMPARE(whileAsked, before);
    QCOMPARE(BoardCells(), before);
    QCOMPARE(BoardSize, 4);
    QCOMPARE(GameActive, 1);

    // The same press reaches the board once the question is gone, and solves it.
    QTRY_COMPARE(QApplication::activeWindow(), MainForm);
    // Also shows that the point does hit the arrow; if it missed, the blocked press above would
    // prove nothing.
    ClickAt(BoardWidget(), FirstRowRightArrow());
    QCOMPARE(BoardCells(), OrderedCells(4));
    // Solving the board shows one box of its own and ends the game.
    QCOMPARE(TakeShownBoxes().size(), 1);
    QCOMPARE(GameActive, 0);
}

VELMO_TEST_MAIN(TestGameCommands)
#include "test_game_commands.moc"
