// SPDX-License-Identifier: MIT
// Tests of playing from the keyboard through real key events on the main window: the cursor
// shown, moved and hidden, the turns, what is drawn and repainted, and the keys left alone.
#include "app/main_form.h"
#include "puzzle/board.h"
#include "tests/support/board_cells.h"
#include "tests/support/board_picture.h"
#include "tests/support/main_picture_size.h"
#include "tests/support/modal_answers.h"
#include "tests/support/program_test_main.h"
#include "tests/view/view_fixtures.h"
#include "view/board_cursor.h"
#include "view/board_view.h"

#include <QKeyEvent>
#include <QRegion>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// The expected places below are worked out from this side and the picture's size, not asked of the
// view's own geometry, so a layout mistake there cannot cancel itself out here.
constexpr int Tile = 40;
// The cursor's frame: two black rings along the cell's edge, then one white.
constexpr int FrameWidth = 3;

// Keys are sent to the top-level window, while the mouse test clicks the board widget itself.
QWidget* MainWindowWidget() {
    return BoardWidget()->window();
}

// The press and release are delivered before this returns, so the model can be checked at once.
// Repaints the key asks for may still be pending, which is why tests that look at paints call
// processEvents() afterwards.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(MainWindowWidget(), key, modifiers);
}

// Left and top edge of a centred board: in a 420-pixel picture, a 4x4 board starts at (420 - 160)
// / 2 = 130 and a 6x6 board at 90.
int Origin(int n) {
    return (MainPictureSize() - Tile * n) / 2;
}

QRect CellRect(int n, int column, int row) {
    return {Origin(n) + Tile * column, Origin(n) + Tile * row, Tile, Tile};
}

// The cursor shown on a cell of the board now in Board, drawn in full.
void ShowCursorAt(int column, int row) {
    // Setting the model directly spares the key press that would otherwise only show the cursor,
    // and lets a test start on any cell.
    Cursor = {column, row, true};
    DrawBoard();
    // Paints owed for this draw are delivered now, so that a PaintRecorder made afterwards does
    // not count them as the work of the key under test.
    QCoreApplication::processEvents();
}

// What a full redraw of the board and cursor now in the model draws. It draws over the picture,
// so what was shown is to be read before it is called.
QImage Redrawn() {
    DrawBoard();
    QCoreApplication::processEvents();
    return BoardPicture();
}

// How far a pixel of the cell lies inside its edge: 0 on the edge itself.
int Inset(QPoint at, const QRect& cell) {
    // right() and bottom() of a QRect are its last pixels inside, so both sides count from 0. In a
    // 40-pixel cell at (0, 0), the point (1, 20) gives min(1, 20, 38, 19) = 1, the second ring.
    return std::min(
        {at.x() - cell.left(), at.y() - cell.top(), cell.right() - at.x(), cell.bottom() - at.y()});
}

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted. Black
// gives 0 and white gives 1.
double Luminance(QRgb pixel) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
}

// The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
// give 1, black and white give 1.05 / 0.05 = 21.
double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What one arrow key must do with Ctrl or Shift held. The tests take their expected turn and
// carried cursor from here rather than from PressCursorKey.
struct KeyTurn {
    Qt::Key key;
    ArrowKind kind;
    bool row;  // the cursor's row turns, or its column
    int along; // where Ctrl carries the cursor: +1 or -1 along the line
};

const KeyTurn KeyTurns[] = {{Qt::Key_Left, ArrowKind::RowLeft, true, -1},
                            {Qt::Key_Right, ArrowKind::RowRight, true, 1},
                            {Qt::Key_Up, ArrowKind::ColumnUp, false, -1},
                            {Qt::Key_Down, ArrowKind::ColumnDown, false, 1}};

} // namespace

Q_DECLARE_METATYPE(Qt::Key)

class TestKeyboardPlay : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstKeyOnlyShowsTheCursor_data();
    void firstKeyOnlyShowsTheCursor();
    void movesWrapAndRepaintTheTwoCells_data();
    void movesWrapAndRepaintTheTwoCells();
    void turnsAsTheArrowDoes_data();
    void turnsAsTheArrowDoes();
    void sameKeyKeepsPushingTheSameNumber();
    void frameStandsOutInsideEveryCell_data();
    void frameStandsOutInsideEveryCell();
    void mousePressHidesTheCursorOnItsCell();
    void noTurnWithoutAGame();
    void otherKeysPassOn_data();
    void otherKeysPassOn();
    void dealAndSizePutTheCursorHomeHidden();
    void refusedNewGameKeepsTheCursor();
    void everyRepeatTurnsOnceWithOnePaint();
    void winningTurnShowsTheSuccessBox_data();
    void winningTurnShowsTheSuccessBox();
};

// QTest runs this before each data row as well as each plain test. The cursor is a global shared
// with the program, so every row has to start from the hidden one at the top left.
void TestKeyboardPlay::init() {
    TakeShownBoxes();
    Cursor = BoardCursor{};
}

// A test must use up each answer it schedules and take each message box it causes, or it fails
// here. A failed check returns before the cursor is reset, so init() resets it too.
void TestKeyboardPlay::cleanup() {
    QCOMPARE(DropPendingAnswers(), 0);
    const QString shown = BoxesShown();
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    Cursor = BoardCursor{};
}

void TestKeyboardPlay::firstKeyOnlyShowsTheCursor_data() {
    QTest::addColumn<bool>("game");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    for (const bool game : {true, false}) {
        const char* when = game ? "game" : "no game";
        QTest::addRow("%s, Right", when) << game << Qt::Key_Right << Qt::KeyboardModifiers();
        // The column's type is Qt::KeyboardModifiers, and QTest wants exactly that type from each
        // value; a bare Qt::ControlModifier is a different type, hence the wrapping.
        QTest::addRow("%s, Ctrl+Left", when)
            << game << Qt::Key_Left << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::addRow("%s, Shift+Down", when)
            << game << Qt::Key_Down << Qt::KeyboardModifiers(Qt::ShiftModifier);
    }
}

void TestKeyboardPlay::firstKeyOnlyShowsTheCursor() {
    QFETCH(bool, game);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    StartScrambledGame(4);
    // The flag is changed after the deal, so the rows without a game still have a scrambled board,
    // on which a wrongly made turn would show.
    GameActive = game ? 1 : 0;
    const Cells start = Snapshot();
    const QImage before = BoardPicture();
    PaintRecorder recorder;

    Key(key, modifiers);
    QCoreApplication::processEvents();

    QVERIFY(Snapshot() == start);
    QVERIFY(Cursor.Shown);
    QCOMPARE(Cursor.Column, 0);
    QCOMPARE(Cursor.Row, 0);
    const QRect home = CellRect(4, 0, 0);
    // Only the cell that gains the frame may be repainted.
    QCOMPARE(PaintsToCome(recorder), QRegion(home));
    // The differing area is the whole cell, not a part of it, because the frame runs along all
    // four edges.
    QCOMPARE(DifferingPixels(before, BoardPicture()), home);
    // The picture is copied first: C++ does not fix the order in which arguments are evaluated, so
    // with both calls inside QCOMPARE the redraw could come before the reading.
    const QImage shown = BoardPicture();
    QCOMPARE(shown, Redrawn());
}

void TestKeyboardPlay::movesWrapAndRepaintTheTwoCells_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QPoint>("to");
    // The points are (column, row). Left from column 0 gives (0 - 1 + 3) % 3 = 2, with the row
    // unchanged.
    QTest::newRow("3x3 Left wraps") << 3 << QPoint(0, 1) << Qt::Key_Left << QPoint(2, 1);
    QTest::newRow("4x4 Right") << 4 << QPoint(1, 3) << Qt::Key_Right << QPoint(2, 3);
    QTest::newRow("4x4 Right wraps") << 4 << QPoint(3, 3) << Qt::Key_Right << QPoint(0, 3);
    QTest::newRow("5x5 Up wraps") << 5 << QPoint(4, 0) << Qt::Key_Up << QPoint(4, 4);
    QTest::newRow("6x6 Down wraps") << 6 << QPoint(2, 5) << Qt::Key_Down << QPoint(2, 0);
    QTest::newRow("6x6 Up") << 6 << QPoint(2, 5) << Qt::Key_Up << QPoint(2, 4);
}

void TestKeyboardPlay::movesWrapAndRepaintTheTwoCells() {
    QFETCH(int, n);
    QFETCH(QPoint, from);
    QFETCH(Qt::Key, key);
    QFETCH(QPoint, to);
    StartScrambledGame(n);
    ShowCursorAt(from.x(), from.y());
    const Cells start = Snapshot();
    PaintRecorder recorder;

    Key(key);
    QCoreApplication::processEvents();

    QVERIFY(Snapshot() == start);
    QCOMPARE(QPoint(Cursor.Column, Cursor.Row), to);
    // The old cell must lose its frame and the new one gain it. A region keeps the two apart: for
    // the 3x3 wrap they start at x = 150 and x = 230, and repainting the cell between them would
    // fail.
    QCOMPARE(PaintsToCome(recorder),
             QRegion(CellRect(n, from.x(), from.y())) + CellRect(n, to.x(), to.y()));
    const QImage shown = BoardPicture();
    QCOMPARE(shown, Redrawn());
}

void TestKeyboardPlay::turnsAsTheArrowDoes_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("ctrl");
    for (const int n : {3, 4, 6}) {
        for (const KeyTurn& turn : KeyTurns) {
            for (const bool ctrl : {true, false}) {
                QTest::addRow("%dx%d %s+%s", n, n, ctrl ? "Ctrl" : "Shift",
                              qPrintable(QKeySequence(turn.key).toString()))
                    << n << turn.key << ctrl;
            }
        }
    }
}

void TestKeyboardPlay::turnsAsTheArrowDoes() {
    QFETCH(int, n);
    QFETCH(Qt::Key, key);
    QFETCH(bool, ctrl);
    // The result is used unchecked, which holds because every data row takes its key from
    // KeyTurns.
    const KeyTurn& turn = *std::find_if(std::begin(KeyTurns), std::end(KeyTurns),
                                        [key](const KeyTurn& t) { return t.key == key; });
    StartScrambledGame(n);
    // Column and row differ for every size used, so mixing them up turns another line. The last
    // row also makes Ctrl+Down wrap.
    const QPoint from(1, n - 1);
    ShowCursorAt(from.x(), from.y());
    const int line = turn.row ? from.y() : from.x();
    // The expected cells are worked out on a copy before the key is pressed, leaving the live
    // board alone.
    const Cells turned = Turned(Snapshot(), n, turn.kind, line);
    // Adding n keeps a step of -1 from making the remainder negative at cell 0. On a 4x4 board
    // Ctrl+Down starts in row 3 and ends in (3 + 1 + 4) % 4 = 0.
    const int carried = ((turn.row ? from.x() : from.y()) + turn.along + n) % n;
    const QPoint to = !ctrl      ? from
                      : turn.row ? QPoint(carried, from.y())
                                 : QPoint(from.x(), carried);
    PaintRecorder recorder;

    Key(key, ctrl ? Qt::ControlModifier : Qt::ShiftModifier);
    QCoreApplication::processEvents();

    QVERIFY(Snapshot() == turned);
    QCOMPARE(QPoint(Cursor.Column, Cursor.Row), to);
    QVERIFY(Cursor.Shown);
    // The press on that arrow repaints just these cells too.
    QCOMPARE(PaintsToCome(recorder), QRegion(LineRect(n, turn.kind, line)));
    const QImage shown = BoardPicture();
    QCOMPARE(shown, Redrawn());
    QCOMPARE(GameActive, 1);
}

// Ctrl moves the cursor along with the number under it, so repeating the key must follow that one
// number around the torus. Seven steps on a side of five pass the edge and go on beyond a full
// round.
void TestKeyboardPlay::sameKeyKeepsPushingTheSameNumber() {
    StartScrambledGame(5);
    ShowCursorAt(2, 3);
    const std::int32_t number = Board[2][3];

    for (int step = 1; step <= 7; ++step) {
        Key(Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(Cursor.Column, (2 + step) % 5);
        QCOMPARE(Board[Cursor.Column][3], number);
    }
    for (int step = 1; step <= 7; ++step) {
        Key(Qt::Key_Up, Qt::ControlModifier);
        // The row falls by one each step and wraps. Step 4 gives (3 - 4 + 5) % 5 = 4 and step 7
        // gives (3 - 2 + 5) % 5 = 1. The column stays where the first loop left it.
        QCOMPARE(Cursor.Row, (3 - step % 5 + 5) % 5);
        QCOMPARE(Board[Cursor.Column][Cursor.Row], number);
    }
}

void TestKeyboardPlay::frameStandsOutInsideEveryCell_data() {
    QTest::addColumn<int>("n");
    for (int n = 3; n <= MaxBoardSize; ++n) {
        QTest::addRow("%dx%d", n, n) << n;
    }
}

// The tile and the white ground are read off the picture: the contrast is that of the shipped
// sprites. The largest board shows every number, the widest digits among them.
void TestKeyboardPlay::frameStandsOutInsideEveryCell() {
    QFETCH(int, n);
    StartScrambledGame(n);
    const QImage hidden = BoardPicture();
    // The pixel diagonally outside the board's top left corner is bare ground, since the arrows
    // start 10 pixels away from the board.
    const QRgb ground = hidden.pixel(Origin(n) - 1, Origin(n) - 1);
    QCOMPARE(ground, QColor(Qt::white).rgb());
    // Pixels of an RGB32 image read as fully opaque, so they can be compared with the picture's as
    // whole values without the sprite's alpha getting in the way.
    const QImage tile = SpritePixels("BUTTON").convertToFormat(QImage::Format_RGB32);

    for (int column = 0; column < n; ++column) {
        for (int row = 0; row < n; ++row) {
            const QString where = QString("cell (%1, %2)").arg(column).arg(row);
            const QRect cell = CellRect(n, column, row);
            ShowCursorAt(column, row);
            const QImage shown = BoardPicture();
            QVERIFY2(cell.contains(DifferingPixels(hidden, shown)), qPrintable(where));
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    const int inset = Inset({x, y}, cell);
                    const QRgb drawn = shown.pixel(x, y);
                    const QRgb under = hidden.pixel(x, y);
                    const QString at = where + QString(" at (%1, %2)").arg(x).arg(y);
                    // Three rings leave the inner 34 x 34 pixels, which must be exactly as they
                    // were without the cursor.
                    if (inset >= FrameWidth) {
                        QVERIFY2(drawn == under, qPrintable(at + ": inside the frame"));
                        continue;
                    }
                    // The number's digits are what the tile does not show by itself.
                    const bool digit = under != tile.pixel(x - cell.left(), y - cell.top());
                    // There is no room to spare: the widest numbers start 3 pixels from the tile's
                    // left edge, right beside the frame, so a fourth ring would cover them.
                    QVERIFY2(!digit, qPrintable(at + ": the frame covers a digit"));
                    QVERIFY2(drawn == (inset < 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255)),
                             qPrintable(at));
                    if (inset == FrameWidth - 1) {
                        // One step inward from the white ring, across the side the pixel is on. In
                        // a cell at (130, 130), (132, 150) leads to (133, 150), and the corner
                        // (132, 132) goes diagonally to (133, 133).
                        const QPoint in = QPoint(x, y) + QPoint(x == cell.left() + inset    ? 1
                                                                : x == cell.right() - inset ? -1
                                                                                            : 0,
                                                                y == cell.top() + inset      ? 1
                                                                : y == cell.bottom() - inset ? -1
                                                                                             : 0);
                        const QPoint inTile = in - cell.topLeft();
                        // The neighbour is read from the bare tile, not from the picture, so a
                        // digit that happens to touch the ring does not affect the result.
                        QVERIFY2(Contrast(drawn, tile.pixel(inTile)) >= 3.0,
                                 qPrintable(at + ": the white ring against the tile"));
                    }
                }
            }
            // Only the model is reset. The next ShowCursorAt() draws the whole board, which
            // removes this cell's frame before the next picture is taken.
            Cursor = BoardCursor{};
        }
    }
    QVERIFY(Contrast(qRgb(0, 0, 0), ground) >= 3.0);
    // Against whatever it borders, one of the two rings stands out by at least 3:1.
    QVERIFY(Contrast(qRgb(0, 0, 0), qRgb(255, 255, 255)) >= 9.0);
}

void TestKeyboardPlay::mousePressHidesTheCursorOnItsCell() {
    StartScrambledGame(4);
    ShowCursorAt(2, 1);
    const Cells turned = Turned(Snapshot(), 4, ArrowKind::RowLeft, 1);

    QTest::mouseClick(BoardWidget(), Qt::LeftButton, Qt::NoModifier,
                      ArrowBox(4, ArrowKind::RowLeft, 1).center());

    QVERIFY(Snapshot() == turned);
    QVERIFY(!Cursor.Shown);
    QCOMPARE(QPoint(Cursor.Column, Cursor.Row), QPoint(2, 1));
    // Hiding the cursor must also remove its frame from the picture, which a redraw from the model
    // would reveal if it were left behind.
    const QImage shown = BoardPicture();
    QCOMPARE(shown, Redrawn());

    // Shown again where it was, before any move.
    Key(Qt::Key_Down);
    QVERIFY(Cursor.Shown);
    QCOMPARE(QPoint(Cursor.Column, Cursor.Row), QPoint(2, 1));
    QVERIFY(Snapshot() == turned);
}

void TestKeyboardPlay::noTurnWithoutAGame() {
    ShowOrderedBoard(4, false);
    RotateColumnDown(3); // out of order, so that a turn could not leave it looking the same
    ShowCursorAt(1, 1);
    const Cells start = Snapshot();
    const QImage before = BoardPicture();
    PaintRecorder recorder;

    for (const KeyTurn& turn : KeyTurns) {
        Key(turn.key, Qt::ControlModifier);
        Key(turn.key, Qt::ShiftModifier);
    }
    // One pass after all eight presses is enough, as a repaint asked for by any of them would be
    // recorded now.
    QCoreApplication::processEvents();

    QVERIFY(Snapshot() == start);
    QCOMPARE(QPoint(Cursor.Column, Cursor.Row), QPoint(1, 1));
    QCOMPARE(BoardPicture(), before);
    QVERIFY2(recorder.Painted.isEmpty(), "the picture was repainted");
    QCOMPARE(GameActive, 0);
}

void TestKeyboardPlay::otherKeysPassOn_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Alt+Left") << Qt::Key_Left << Qt::KeyboardModifiers(Qt::AltModifier);
    // Ctrl and Shift each turn a line when held alone, but together they are no command of the
    // game.
    QTest::newRow("Ctrl+Shift+Right")
        << Qt::Key_Right << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Alt+Up") << Qt::Key_Up
                                 << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier);
    QTest::newRow("Home") << Qt::Key_Home << Qt::KeyboardModifiers();
    QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers();
    QTest::newRow("F3") << Qt::Key_F3 << Qt::KeyboardModifiers();
}

void TestKeyboardPlay::otherKeysPassOn() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    StartScrambledGame(4);
    ShowCursorAt(1, 2);
    const Cells start = Snapshot();
    const QImage before = BoardPicture();

    // The event is made by hand because keyClick() does not hand back whether it was accepted. A
    // QKeyEvent starts out accepted, so the check below passes only if the key was explicitly
    // ignored on its way.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(MainWindowWidget(), &press);

    QVERIFY2(!press.isAccepted(), "the game took the key");
    QVERIFY(Snapshot() == start);
    QCOMPARE(QPoint(Cursor.Column, Cursor.Row), QPoint(1, 2));
    QCOMPARE(BoardPicture(), before);
}

void TestKeyboardPlay::dealAndSizePutTheCursorHomeHidden() {
    ShowOrderedBoard(4, false);
    ShowCursorAt(3, 2);
    MainForm->pole5Click();
    QCOMPARE(BoardSize, 5);
    QVERIFY(!Cursor.Shown);
    QCOMPARE(QPoint(Cursor.Column, Cursor.Row), QPoint(0, 0));
    const QImage afterSize = BoardPicture();
    QCOMPARE(afterSize, Redrawn());

    // The cursor is shown away from home before each step, so that each step has to put it back by
    // itself.
    ShowCursorAt(4, 4);
    MainForm->NewGameClick();
    QCOMPARE(GameActive, 1);
    QVERIFY(!Cursor.Shown);
    QCOMPARE(QPoint(Cursor.Column, Cursor.Row), QPoint(0, 0));
    const QImage afterDeal = BoardPicture();
    QCOMPARE(afterDeal, Redrawn());

    ShowCursorAt(1, 3);
    // The answer has to be scheduled before the click, which does not return until the question
    // raised during a game is closed.
    ScheduleAnswer("Да");
    MainForm->pole3Click();
    QCOMPARE(BoardSize, 3);
    QVERIFY(!Cursor.Shown);
    QCOMPARE(QPoint(Cursor.Column, Cursor.Row), QPoint(0, 0));
    // The count covers all three steps: only the size change made during a game asked anything.
    QCOMPARE(TakeShownBoxes().size(), 1);
}

// Asking alone must change nothing: the cursor may go home only once the new game has been agreed
// to.
void TestKeyboardPlay::refusedNewGameKeepsTheCursor() {
    StartScrambledGame(4);
    ShowCursorAt(2, 3);
    const Cells start = Snapshot();
    ScheduleAnswer("Нет");

    MainForm->NewGameClick();

    QCOMPARE(TakeShownBoxes().size(), 1);
    QVERIFY(Snapshot() == start);
    QVERIFY(Cursor.Shown);
    QCOMPARE(QPoint(Cursor.Column, Cursor.Row), QPoint(2, 3));
}

// A held key: the window system sends its repeats faster than they are handled, and the game
// handles each as one turn; the repaint asked for by all of them is one.
void TestKeyboardPlay::everyRepeatTurnsOnceWithOnePaint() {
    // On a row of four, eleven turns amount to three, so the row ends up changed, and one turn
    // lost or made twice would show.
    constexpr int Repeats = 11;
    StartScrambledGame(4);
    ShowCursorAt(0, 2);
    Cells expected = Snapshot();
    for (int i = 0; i < Repeats; ++i) {
        expected = Turned(expected, 4, ArrowKind::RowRight, 2);
    }
    PaintRecorder recorder;

    for (int i = 0; i < Repeats; ++i) {
        // Posting only queues the presses, so all of them are waiting before the first is handled.
        // Qt takes ownership of a posted event and deletes it, hence the new. All but the first
        // are marked as auto-repeats.
        QCoreApplication::postEvent(
            MainWindowWidget(),
            new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier, QString(), i > 0));
    }
    QCoreApplication::processEvents();
    QVERIFY(Snapshot() == expected);
    // The returned region is dropped here; the recorder is read after the extra wait below, when a
    // second paint would have been counted as well.
    PaintsToCome(recorder);
    QVERIFY(recorder.Paints > 0);
    // Long enough for a paint still owed to come.
    QTest::qWait(50);

    QCOMPARE(QPoint(Cursor.Column, Cursor.Row), QPoint(0, 2));
    QCOMPARE(recorder.Paints, 1);
    QCOMPARE(recorder.Painted, QRegion(LineRect(4, ArrowKind::RowRight, 2)));
    const QImage shown = BoardPicture();
    QCOMPARE(shown, Redrawn());
}

void TestKeyboardPlay::winningTurnShowsTheSuccessBox_data() {
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QPoint>("to");
    // The winning turn still carries the cursor: from column 0 to (0 - 1 + 4) % 4 = 3.
    QTest::newRow("Ctrl+Left") << true << QPoint(3, 0);
    QTest::newRow("Shift+Left") << false << QPoint(0, 0);
}

void TestKeyboardPlay::winningTurnShowsTheSuccessBox() {
    QFETCH(bool, ctrl);
    QFETCH(QPoint, to);
    ResetBoard(4);
    // One turn to the right away from the solved board, so a single turn of row 0 to the left
    // wins.
    RotateRowRight(0);
    GameActive = 1;
    ShowCursorAt(0, 0);
    QImage pictureUnderBox;
    // The picture is taken while the box is open, to show what the player sees behind it.
    // Capturing the local by reference works because the key press below returns only after the
    // box has closed.
    ScheduleAnswer("OK", [&](const ShownBox&) { pictureUnderBox = BoardPicture(); });

    Key(Qt::Key_Left, ctrl ? Qt::ControlModifier : Qt::ShiftModifier);

    const QList<ShownBox> boxes = TakeShownBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Title, QString("Velmo"));
    QCOMPARE(boxes[0].Text, QString("Головоломка разгадана успешно !"));
    QVERIFY(boxes[0].Expected);
    QCOMPARE(GameActive, 0);
    QVERIFY(IsSolved());
    QCOMPARE(QPoint(Cursor.Column, Cursor.Row), to);
    QVERIFY2(pictureUnderBox == Redrawn(), "the box came up before the board was redrawn");

    // The game is over: the keys turn nothing more, and no second box comes.
    const Cells solved = Snapshot();
    // No answer is scheduled for this press, and cleanup() would report a second box.
    Key(Qt::Key_Left, ctrl ? Qt::ControlModifier : Qt::ShiftModifier);
    QVERIFY(Snapshot() == solved);
}

VELMO_TEST_MAIN(TestKeyboardPlay)

#include "test_keyboard_play.moc"
