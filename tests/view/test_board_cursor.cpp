// SPDX-License-Identifier: MIT
// Tests of the cursor's logic alone: each arrow key, alone or with Ctrl or Shift, from cells at
// the edges and inside, hidden and shown, during a game and outside one.
#include "view/board_cursor.h"

#include <QMetaType>
#include <QTest>

Q_DECLARE_METATYPE(CursorKey)
Q_DECLARE_METATYPE(CursorHold)
Q_DECLARE_METATYPE(BoardCursor)
Q_DECLARE_METATYPE(ArrowKind)

namespace {

// No turn, in the table's "kind" column.
constexpr int NoTurn = -1;

BoardCursor At(int column, int row, bool shown = true) {
    return {column, row, shown};
}

} // namespace

class TestBoardCursor : public QObject {
    Q_OBJECT

private slots:
    void press_data();
    void press();
    void startsHiddenAtTopLeft();
};

void TestBoardCursor::press_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("game");
    QTest::addColumn<BoardCursor>("before");
    QTest::addColumn<CursorKey>("key");
    QTest::addColumn<CursorHold>("hold");
    QTest::addColumn<BoardCursor>("after");
    QTest::addColumn<int>("kind"); // an ArrowKind, or NoTurn
    QTest::addColumn<int>("line");

    using K = CursorKey;
    using H = CursorHold;
    const int rowLeft = int(ArrowKind::RowLeft), rowRight = int(ArrowKind::RowRight);
    const int columnUp = int(ArrowKind::ColumnUp), columnDown = int(ArrowKind::ColumnDown);

    // A hidden cursor is only shown, whatever the key and the game.
    QTest::newRow("hidden, Right: shown")
        << 4 << true << At(0, 0, false) << K::Right << H::Alone << At(0, 0) << NoTurn << 0;
    QTest::newRow("hidden, Ctrl+Left: shown, no turn")
        << 4 << true << At(2, 1, false) << K::Left << H::Ctrl << At(2, 1) << NoTurn << 0;
    QTest::newRow("hidden, Shift+Down: shown, no turn")
        << 4 << true << At(3, 3, false) << K::Down << H::Shift << At(3, 3) << NoTurn << 0;
    QTest::newRow("hidden, no game, Up: shown")
        << 3 << false << At(1, 2, false) << K::Up << H::Alone << At(1, 2) << NoTurn << 0;

    // Moves, wrapping at every edge of the torus.
    QTest::newRow("Right inside") << 4 << true << At(1, 2) << K::Right << H::Alone << At(2, 2)
                                  << NoTurn << 0;
    QTest::newRow("Right wraps") << 4 << true << At(3, 2) << K::Right << H::Alone << At(0, 2)
                                 << NoTurn << 0;
    QTest::newRow("Left wraps") << 5 << true << At(0, 4) << K::Left << H::Alone << At(4, 4)
                                << NoTurn << 0;
    QTest::newRow("Up wraps") << 3 << true << At(1, 0) << K::Up << H::Alone << At(1, 2) << NoTurn
                              << 0;
    QTest::newRow("Down wraps") << 6 << true << At(5, 5) << K::Down << H::Alone << At(5, 0)
                                << NoTurn << 0;
    QTest::newRow("no game, Left moves")
        << 4 << false << At(2, 3) << K::Left << H::Alone << At(1, 3) << NoTurn << 0;

    // Ctrl turns the cursor's line and carries the cursor one cell with its number.
    QTest::newRow("Ctrl+Left") << 4 << true << At(1, 2) << K::Left << H::Ctrl << At(0, 2) << rowLeft
                               << 2;
    QTest::newRow("Ctrl+Left wraps")
        << 4 << true << At(0, 2) << K::Left << H::Ctrl << At(3, 2) << rowLeft << 2;
    QTest::newRow("Ctrl+Right wraps")
        << 3 << true << At(2, 0) << K::Right << H::Ctrl << At(0, 0) << rowRight << 0;
    QTest::newRow("Ctrl+Up") << 5 << true << At(3, 1) << K::Up << H::Ctrl << At(3, 0) << columnUp
                             << 3;
    QTest::newRow("Ctrl+Down wraps")
        << 6 << true << At(4, 5) << K::Down << H::Ctrl << At(4, 0) << columnDown << 4;

    // Shift turns the same line the same way; the cursor stays.
    QTest::newRow("Shift+Left") << 4 << true << At(1, 2) << K::Left << H::Shift << At(1, 2)
                                << rowLeft << 2;
    QTest::newRow("Shift+Right") << 3 << true << At(2, 0) << K::Right << H::Shift << At(2, 0)
                                 << rowRight << 0;
    QTest::newRow("Shift+Up") << 5 << true << At(3, 1) << K::Up << H::Shift << At(3, 1) << columnUp
                              << 3;
    QTest::newRow("Shift+Down") << 6 << true << At(4, 5) << K::Down << H::Shift << At(4, 5)
                                << columnDown << 4;

    // No game: nothing turns, and the cursor does not leave its number.
    QTest::newRow("no game, Ctrl+Right")
        << 4 << false << At(1, 1) << K::Right << H::Ctrl << At(1, 1) << NoTurn << 0;
    QTest::newRow("no game, Shift+Up")
        << 4 << false << At(1, 1) << K::Up << H::Shift << At(1, 1) << NoTurn << 0;
}

void TestBoardCursor::press() {
    QFETCH(int, n);
    QFETCH(bool, game);
    QFETCH(BoardCursor, before);
    QFETCH(CursorKey, key);
    QFETCH(CursorHold, hold);
    QFETCH(BoardCursor, after);
    QFETCH(int, kind);
    QFETCH(int, line);

    BoardCursor cursor = before;
    const std::optional<LineTurn> turn = PressCursorKey(cursor, key, hold, n, game);
    QCOMPARE(cursor.Column, after.Column);
    QCOMPARE(cursor.Row, after.Row);
    QCOMPARE(cursor.Shown, after.Shown);
    QCOMPARE(turn.has_value(), kind != NoTurn);
    if (turn) {
        QCOMPARE(int(turn->Kind), kind);
        QCOMPARE(turn->Line, line);
    }
}

void TestBoardCursor::startsHiddenAtTopLeft() {
    QCOMPARE(Cursor.Shown, false);
    QCOMPARE(Cursor.Column, 0);
    QCOMPARE(Cursor.Row, 0);
}

QTEST_APPLESS_MAIN(TestBoardCursor)
#include "test_board_cursor.moc"
