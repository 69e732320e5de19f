// SPDX-License-Identifier: MIT
// Tests of the arrow controls through real mouse events on the main picture.
#include "puzzle/board.h"
#include "tests/support/board_cells.h"
#include "tests/support/board_picture.h"
#include "tests/support/main_picture_size.h"
#include "tests/support/modal_answers.h"
#include "tests/support/program_test_main.h"
#include "tests/view/view_fixtures.h"
#include "view/board_view.h"

#include <QRegion>
#include <QTest>

namespace {

// Takes the position first, so the usual left click without modifiers is just Click(point). The
// position is in the board widget's own coordinates, and one call sends both the press and the
// release.
void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QTest::mouseClick(BoardWidget(), button, keys, at);
}

} // namespace

// All the tests run in one process against the same program, so Board, GameActive and the picture
// carry over from one to the next. Each test therefore sets up its own board before it clicks,
// then compares snapshots of the cells, and some also compare the picture. QtTest pairs a slot
// ending in _data with the test of the same name and runs that test once per row.
class TestArrowPresses : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyCornerOfAnArrowTurnsItsLine_data();
    void everyCornerOfAnArrowTurnsItsLine();
    void everyButtonTurnsWithAnyModifiers_data();
    void everyButtonTurnsWithAnyModifiers();
    void pressTurnsAndReleaseDoesNot();
    void doubleClickTurnsTwice();
    void clickOffTheArrowsTurnsNothing_data();
    void clickOffTheArrowsTurnsNothing();
    void withoutGameArrowsDoNothing_data();
    void withoutGameArrowsDoNothing();
    void turnRepaintsOnlyItsLine_data();
    void turnRepaintsOnlyItsLine();
    void lastTurnAnnouncesSolvedBoardOnce();
    void clickOnOrderedGameAnnouncesAtOnce();
};

// Forgets boxes recorded during start-up or by an earlier test, so that a test's checks on boxes
// see only its own.
void TestArrowPresses::init() {
    TakeShownBoxes();
}

// An answer still waiting here means the box a test expected never came up, so the comparison
// fails that test as well as clearing the answer.
void TestArrowPresses::cleanup() {
    QCOMPARE(DropPendingAnswers(), 0);
}

void TestArrowPresses::everyCornerOfAnArrowTurnsItsLine_data() {
    AddRowForEveryArrow();
}

void TestArrowPresses::everyCornerOfAnArrowTurnsItsLine() {
    QFETCH(int, n);
    QFETCH(ArrowKind, kind);
    QFETCH(int, line);
    QFETCH(QRect, box);
    StartScrambledGame(n);
    const Cells start = Snapshot();
    const Cells turned = Turned(start, n, kind, line);

    // QRect's corners are inclusive: a box starting at x = 10 and 41 wide has its right edge at
    // 50. These four points are thus the outermost pixels that must still turn the line.
    for (const QPoint corner :
         {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        // Each click has to start from the same cells, or the turns would add up and only the
        // first corner could match.
        Restore(start);
        Click(corner);
        QVERIFY2(Snapshot() == turned,
                 qPrintable(QString("at (%1, %2)").arg(corner.x()).arg(corner.y())));
    }
    // One pixel beyond each side of the box: left, top, right and bottom. Together with the
    // inclusive corners above, this pins the clickable area to the exact pixel.
    const QPoint outside[] = {box.topLeft() - QPoint(1, 0), box.topLeft() - QPoint(0, 1),
                              box.bottomRight() + QPoint(1, 0), box.bottomRight() + QPoint(0, 1)};
    for (const QPoint beside : outside) {
        Restore(start);
        Click(beside);
        QVERIFY2(Snapshot() == start,
                 qPrintable(QString("at (%1, %2)").arg(beside.x()).arg(beside.y())));
    }
    QCOMPARE(GameActive, 1);
    const QString shown = BoxesShown();
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

void TestArrowPresses::everyButtonTurnsWithAnyModifiers_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("keys");
    const std::pair<Qt::MouseButton, const char*> buttons[] = {
        {Qt::LeftButton, "left"}, {Qt::RightButton, "right"}, {Qt::MiddleButton, "middle"}};
    const std::pair<Qt::KeyboardModifiers, const char*> modifiers[] = {
        {Qt::NoModifier, "alone"},
        {Qt::ShiftModifier, "Shift"},
        {Qt::ControlModifier, "Ctrl"},
        {Qt::AltModifier, "Alt"},
        {Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, "Shift+Ctrl+Alt"}};
    // Three buttons by five modifier sets give fifteen rows, named like "right Ctrl".
    for (const auto& [button, buttonName] : buttons) {
        for (const auto& [keys, keysName] : modifiers) {
            QTest::addRow("%s %s", buttonName, keysName) << button << keys;
        }
    }
}

void TestArrowPresses::everyButtonTurnsWithAnyModifiers() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, keys);
    StartScrambledGame(4);
    const Cells start = Snapshot();

    Click(ArrowBox(4, ArrowKind::ColumnDown, 2).center(), button, keys);

    QVERIFY(Snapshot() == Turned(start, 4, ArrowKind::ColumnDown, 2));
}

void TestArrowPresses::pressTurnsAndReleaseDoesNot() {
    StartScrambledGame(5);
    // Worked out before the press, while the snapshot still holds the unturned board.
    const Cells turned = Turned(Snapshot(), 5, ArrowKind::RowRight, 3);
    const QPoint arrow = ArrowBox(5, ArrowKind::RowRight, 3).center();

    QTest::mousePress(BoardWidget(), Qt::LeftButton, Qt::NoModifier, arrow);
    // Checked between press and release: the turn must already have happened by now, and the same
    // comparison after the release shows that no second one follows.
    QVERIFY(Snapshot() == turned);
    QTest::mouseRelease(BoardWidget(), Qt::LeftButton, Qt::NoModifier, arrow);
    QVERIFY(Snapshot() == turned);
}

// The window system reports a double click as a press, a release, a second press flagged
// as a double click, and a release.
void TestArrowPresses::doubleClickTurnsTwice() {
    StartScrambledGame(4);
    const Cells start = Snapshot();
    const QPoint arrow = ArrowBox(4, ArrowKind::ColumnUp, 1).center();

    QTest::mouseClick(BoardWidget(), Qt::LeftButton, Qt::NoModifier, arrow);
    // The click before it supplies the first press and release, this call the press flagged as a
    // double click, and the next line the closing release.
    QTest::mouseDClick(BoardWidget(), Qt::LeftButton, Qt::NoModifier, arrow);
    QTest::mouseRelease(BoardWidget(), Qt::LeftButton, Qt::NoModifier, arrow);

    // The expected board is one turn applied to the result of another, so a second press that was
    // ignored would fail the test.
    const Cells once = Turned(start, 4, ArrowKind::ColumnUp, 1);
    QVERIFY(Snapshot() == Turned(once, 4, ArrowKind::ColumnUp, 1));
}

void TestArrowPresses::clickOffTheArrowsTurnsNothing_data() {
    QTest::addColumn<QPoint>("at");
    // From the 4x4 board's corner, at 130 in the shipped 420 x 420 picture, and from the clear
    // area's, at 39 there: a board of MaxBoardSize with both arrows, 41 long and 10 from it.
    const int board = (MainPictureSize() - 4 * 40) / 2;
    const int clear = (MainPictureSize() - MaxBoardSize * 40) / 2 - (41 + 10);
    const int last = MainPictureSize() - 1;
    QTest::newRow("tile") << QPoint(board + 80, board + 80);
    // Four tiles of 40 pixels cover offsets 0 to 159, so this is (289, 289) in a 420-pixel
    // picture, the last pixel of the board.
    QTest::newRow("corner tile's last pixel") << QPoint(board + 159, board + 159);
    // At 420 this is (125, 150): inside the 10-pixel gap, x from 120 to 129, and level with the
    // middle of the first row.
    QTest::newRow("gap between arrow and board") << QPoint(board - 5, board + 20);
    // At 420 this is (100, 175): within the arrows' length, x from 79 to 119, but only 5 pixels
    // into the second row, where its arrow has not begun yet.
    QTest::newRow("between two row arrows") << QPoint(board - 30, board + 45);
    QTest::newRow("white corner of the clear area") << QPoint(clear + 11, clear + 11);
    QTest::newRow("white margin outside the clear area") << QPoint(clear - 9, board + 80);
    QTest::newRow("frame") << QPoint(5, board + 80);
    QTest::newRow("frame's last pixel") << QPoint(last, last);
}

void TestArrowPresses::clickOffTheArrowsTurnsNothing() {
    QFETCH(QPoint, at);
    StartScrambledGame(4);
    const Cells start = Snapshot();
    const QImage before = BoardPicture();

    Click(at);

    QVERIFY(Snapshot() == start);
    QCOMPARE(BoardPicture(), before);
    QCOMPARE(GameActive, 1);
    const QString shown = BoxesShown();
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

void TestArrowPresses::withoutGameArrowsDoNothing_data() {
    AddRowForEveryArrow();
}

void TestArrowPresses::withoutGameArrowsDoNothing() {
    QFETCH(int, n);
    QFETCH(QRect, box);
    ShowOrderedBoard(n, false);
    // Out of order too, so that a turn could not leave it looking the same.
    RotateColumnDown(n - 1);
    DrawBoard();
    // Delivers the paints still waiting from the set-up; the recorder made below would otherwise
    // count them as caused by the click.
    QCoreApplication::processEvents();
    const Cells start = Snapshot();
    const QImage before = BoardPicture();
    PaintRecorder recorder;

    Click(box.center());
    // A repaint requested by the click would only arrive through the event loop, so it gets its
    // chance before the recorder is checked.
    QCoreApplication::processEvents();

    QVERIFY(Snapshot() == start);
    QCOMPARE(BoardPicture(), before);
    QVERIFY2(recorder.Painted.isEmpty(), "the picture was repainted");
    QCOMPARE(GameActive, 0);
    const QString shown = BoxesShown();
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

void TestArrowPresses::turnRepaintsOnlyItsLine_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<ArrowKind>("kind");
    QTest::addColumn<int>("line");
    // The rows cover all four directions, sizes 3 to 6, and lines both at the edge and inside.
    QTest::newRow("3x3 up 0") << 3 << ArrowKind::ColumnUp << 0;
    QTest::newRow("4x4 left 0") << 4 << ArrowKind::RowLeft << 0;
    QTest::newRow("4x4 right 3") << 4 << ArrowKind::RowRight << 3;
    QTest::newRow("4x4 up 1") << 4 << ArrowKind::ColumnUp << 1;
    QTest::newRow("4x4 down 2") << 4 << ArrowKind::ColumnDown << 2;
    QTest::newRow("5x5 down 4") << 5 << ArrowKind::ColumnDown << 4;
    QTest::newRow("6x6 left 5") << 6 << ArrowKind::RowLeft << 5;
}

void TestArrowPresses::turnRepaintsOnlyItsLine() {
    QFETCH(int, n);
    QFETCH(ArrowKind, kind);
    QFETCH(int, line);
    StartScrambledGame(n);
    const QImage before = BoardPicture();
    const QRect cells = LineRect(n, kind, line);
    PaintRecorder recorder;

    Click(ArrowBox(n, kind, line).center());
    // Makes sure the turn's repaint has been seen before the picture is compared; without one the
    // checks below would mean nothing.
    QVERIFY(!PaintsToCome(recorder).isEmpty());

    const QImage after = BoardPicture();
    const QRect differing = DifferingPixels(before, after);
    QVERIFY(!differing.isEmpty());
    // Containment is enough here, because pixels that look alike before and after the turn need
    // not differ anywhere near the line's edges.
    QVERIFY2(cells.contains(differing), "pixels outside the line changed");
    // Equality is stricter than the pixel check: it also catches repainting other cells with
    // unchanged content, or leaving out part of the line.
    QCOMPARE(recorder.Painted, QRegion(cells));
    // What the turn drew is what a full redraw of the turned board draws.
    DrawBoard();
    QCOMPARE(BoardPicture(), after);
}

void TestArrowPresses::lastTurnAnnouncesSolvedBoardOnce() {
    ResetBoard(4);
    // One step from solved: the first row 1 2 3 4 becomes 4 1 2 3, and a single press on its left
    // arrow brings it back.
    RotateRowRight(0);
    GameActive = 1;
    DrawBoard();
    QCoreApplication::processEvents();
    QImage pictureUnderBox;
    // Neither value the game uses, so the later comparison with 0 fails if the callback never ran.
    int gameActiveUnderBox = -1;
    // Capturing locals by reference works because the box is opened and answered inside the Click
    // below, while they are still alive.
    ScheduleAnswer("OK", [&](const ShownBox&) {
        pictureUnderBox = BoardPicture();
        gameActiveUnderBox = GameActive;
    });

    Click(ArrowBox(4, ArrowKind::RowLeft, 0).center());

    const QList<ShownBox> boxes = TakeShownBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Title, QString("Velmo"));
    QCOMPARE(boxes[0].Text, QString("Головоломка разгадана успешно !"));
    QCOMPARE(boxes[0].Buttons, QStringList{"OK"});
    // True only if the scheduled answer closed the box, not the fallback for unexpected ones.
    QVERIFY(boxes[0].Expected);
    QCOMPARE(gameActiveUnderBox, 0);
    QVERIFY(IsSolved());
    // A full redraw of the solved board is the reference: the picture taken under the box must
    // already equal it.
    DrawBoard();
    QVERIFY2(pictureUnderBox == BoardPicture(), "the box came up before the board was redrawn");

    const Cells solved = Snapshot();
    const QImage before = BoardPicture();
    // The game is over, so the same arrow must now neither turn the row to 2 3 4 1 nor bring up a
    // second box.
    Click(ArrowBox(4, ArrowKind::RowLeft, 0).center());
    QVERIFY(Snapshot() == solved);
    QCOMPARE(BoardPicture(), before);
    QCOMPARE(GameActive, 0);
    const QString later = BoxesShown();
    QVERIFY2(later.isEmpty(), qPrintable(later));
}

// A deal can happen to be the ordered board: then the first press anywhere ends the game.
void TestArrowPresses::clickOnOrderedGameAnnouncesAtOnce() {
    ShowOrderedBoard(3, true);
    ScheduleAnswer("OK");

    // The middle of a 420-pixel picture, on the centre tile of the 3x3 board, which spans 150 to
    // 269. No arrow is hit, so the box cannot be the result of a turn.
    Click(QPoint(210, 210));

    const QList<ShownBox> boxes = TakeShownBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, QString("Головоломка разгадана успешно !"));
    QCOMPARE(GameActive, 0);
}

// The class declares no BeforeStart, so the program starts with no answers scheduled.
VELMO_TEST_MAIN(TestArrowPresses)

#include "test_arrow_presses.moc"
