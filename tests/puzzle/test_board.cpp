// SPDX-License-Identifier: MIT
// Tests of the board's reset, its four line turns and the solved test.
#include "puzzle/board.h"
#include "tests/support/board_cells.h"

#include <QHash>
#include <QList>
#include <QTest>

namespace {

// Drives the global Board, BoardSize and GameActive through the reset, the four line turns and the
// solved test. Data rows carry a move by name, which MoveNamed turns back into its function and
// direction. A typical test resets the board, takes a snapshot, turns a line, then compares that
// line and the cells off it separately. As the board is shared by the tests, each one has to start
// with its own reset.
struct Move {
    const char* Name;
    void (*Turn)(std::int32_t);
    bool TurnsRow;
};

const Move Moves[] = {
    {"left", RotateRowLeft, true},
    {"right", RotateRowRight, true},
    {"up", RotateColumnUp, false},
    {"down", RotateColumnDown, false},
};

// The reference points into the static table, so it stays valid. An unknown name ends the program
// in qFatal, which is why no return follows.
const Move& MoveNamed(const QString& name) {
    for (const Move& move : Moves) {
        if (name == QLatin1String(move.Name)) {
            return move;
        }
    }
    qFatal("unknown move %s", qPrintable(name));
}

bool OnLine(const Move& move, std::int32_t line, std::int32_t column, std::int32_t row) {
    // Board is indexed by column first, then row, so a row turn is matched on the second index.
    return move.TurnsRow ? row == line : column == line;
}

// Left to right for a row, top to bottom for a column.
QList<std::int32_t> ReadLine(const Move& move, std::int32_t line) {
    QList<std::int32_t> values;
    for (std::int32_t k = 0; k < BoardSize; ++k) {
        // On an ordered 4 x 4 board, row 1 reads 5, 6, 7, 8 and column 1 reads 2, 6, 10, 14.
        values.append(move.TurnsRow ? Board[k][line] : Board[line][k]);
    }
    return values;
}

// Walks the full array, not just the board in play. A cell outside the board must stay the same
// even if its row or column number equals the turned line: for row 0 of a 4 x 4 board, Board[4][0]
// is still compared. QFAIL leaves this helper alone; the calling test goes on but is marked as
// failed.
void CompareOffLine(const Cells& before, const Move& move, std::int32_t line) {
    for (std::int32_t column = 0; column < MaxBoardSize; ++column) {
        for (std::int32_t row = 0; row < MaxBoardSize; ++row) {
            const bool onBoard = column < BoardSize && row < BoardSize;
            if (onBoard && OnLine(move, line, column, row)) {
                continue;
            }
            if (Board[column][row] != before[column][row]) {
                QFAIL(qPrintable(QStringLiteral("cell (%1, %2) changed").arg(column).arg(row)));
            }
        }
    }
}

// One row for each size, move and line; the 3 x 3 board gives 4 x 3 = 12 of them.
void AddLineRows() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("line");
    for (std::int32_t n = 3; n <= MaxBoardSize; ++n) {
        for (const Move& move : Moves) {
            for (std::int32_t line = 0; line < n; ++line) {
                QTest::addRow("%dx%d %s %d", n, n, move.Name, line)
                    << n << QString::fromLatin1(move.Name) << line;
            }
        }
    }
}

} // namespace

class BoardTest : public QObject {
    Q_OBJECT

private slots:
    void resetIsSolved_data() {
        QTest::addColumn<int>("size");
        for (std::int32_t n = 3; n <= MaxBoardSize; ++n) {
            QTest::addRow("%dx%d", n, n) << n;
        }
    }
    void resetIsSolved() {
        QFETCH(int, size);
        ResetWithMarkedOutside(size);
        QCOMPARE(BoardSize, size);
        QVERIFY(IsSolved());
        // These cells pin down the direction of the numbering without relying on IsSolved. At size
        // 4 they are 4, 5 and 16; a board filled column by column would have 13 in the top right
        // corner.
        QCOMPARE(Board[size - 1][0], size);
        QCOMPARE(Board[0][1], size + 1);
        QCOMPARE(Board[size - 1][size - 1], size * size);
    }

    void moveOnOrderedBoard_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("line");
        QTest::addColumn<QList<std::int32_t>>("expected");
        // The row was 1, 2, 3, 4; the value pushed off the left end comes back on the right.
        QTest::newRow("4x4 top row left") << 4 << "left" << 0 << QList<std::int32_t>{2, 3, 4, 1};
        QTest::newRow("4x4 bottom row right")
            << 4 << "right" << 3 << QList<std::int32_t>{16, 13, 14, 15};
        QTest::newRow("4x4 right column up") << 4 << "up" << 3 << QList<std::int32_t>{8, 12, 16, 4};
        QTest::newRow("4x4 left column down")
            << 4 << "down" << 0 << QList<std::int32_t>{13, 1, 5, 9};
        QTest::newRow("3x3 middle row left") << 3 << "left" << 1 << QList<std::int32_t>{5, 6, 4};
        // The column was 2, 5, 8; the 8 pushed off the bottom comes back at the top.
        QTest::newRow("3x3 middle column down") << 3 << "down" << 1 << QList<std::int32_t>{8, 2, 5};
        QTest::newRow("5x5 last row right")
            << 5 << "right" << 4 << QList<std::int32_t>{25, 21, 22, 23, 24};
        QTest::newRow("5x5 third column up")
            << 5 << "up" << 2 << QList<std::int32_t>{8, 13, 18, 23, 3};
        QTest::newRow("6x6 second row right")
            << 6 << "right" << 1 << QList<std::int32_t>{12, 7, 8, 9, 10, 11};
        QTest::newRow("6x6 last column down")
            << 6 << "down" << 5 << QList<std::int32_t>{36, 6, 12, 18, 24, 30};
        QTest::newRow("6x6 first column up")
            << 6 << "up" << 0 << QList<std::int32_t>{7, 13, 19, 25, 31, 1};
    }
    void moveOnOrderedBoard() {
        QFETCH(int, size);
        QFETCH(QString, move);
        QFETCH(int, line);
        QFETCH(QList<std::int32_t>, expected);
        const Move& turn = MoveNamed(move);
        ResetWithMarkedOutside(size);
        const Cells before = Snapshot();

        turn.Turn(line);

        QCOMPARE(ReadLine(turn, line), expected);
        CompareOffLine(before, turn, line);
        QVERIFY(!IsSolved());
    }

    void turnsRestoreAfterSize_data() { AddLineRows(); }
    void turnsRestoreAfterSize() {
        QFETCH(int, size);
        QFETCH(QString, move);
        QFETCH(int, line);
        const Move& turn = MoveNamed(move);
        ResetWithMarkedOutside(size);
        const Cells before = Snapshot();

        // A turn is a cycle of size cells, so order returns after exactly size turns. The last
        // pass is left out of the inner check because it is the one that solves the board.
        for (std::int32_t k = 0; k < size; ++k) {
            turn.Turn(line);
            if (k < size - 1) {
                QVERIFY(!IsSolved());
            }
        }

        QCOMPARE(Snapshot(), before);
    }

    void oppositeTurnUndoes_data() { AddLineRows(); }
    void oppositeTurnUndoes() {
        QFETCH(int, size);
        QFETCH(QString, move);
        QFETCH(int, line);
        static const QHash<QString, QString> opposite{
            {"left", "right"}, {"right", "left"}, {"up", "down"}, {"down", "up"}};
        ResetWithMarkedOutside(size);
        // A scrambled start, so that an undo which merely restores order would not pass.
        RotateRowLeft(size - 1);
        // At size 3 the board now reads 8 2 3, 1 5 6, 4 9 7: the bottom row became 8 9 7, then the
        // left column 1 4 8 became 8 1 4.
        RotateColumnDown(0);
        const Cells before = Snapshot();

        MoveNamed(move).Turn(line);
        MoveNamed(opposite.value(move)).Turn(line);

        QCOMPARE(Snapshot(), before);
    }

    void smallerBoardLeavesOuterCells_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("line");
        for (const Move& move : Moves) {
            for (std::int32_t line = 0; line < 3; ++line) {
                QTest::addRow("%s %d", move.Name, line) << QString::fromLatin1(move.Name) << line;
            }
        }
    }
    void smallerBoardLeavesOuterCells() {
        QFETCH(QString, move);
        QFETCH(int, line);
        const Move& turn = MoveNamed(move);
        // Fills the whole array with the largest board's numbers, so that the smaller reset leaves
        // recognisable values around it.
        ResetBoard(MaxBoardSize);
        ResetBoard(3);
        QVERIFY(IsSolved());
        for (std::int32_t column = 0; column < MaxBoardSize; ++column) {
            for (std::int32_t row = 0; row < MaxBoardSize; ++row) {
                if (column >= 3 || row >= 3) {
                    // The numbering still uses the large board's width: Board[3][0] holds 4, next
                    // to the 3 that ends the small board's first row.
                    QCOMPARE(Board[column][row], row * MaxBoardSize + column + 1);
                }
            }
        }
        const Cells before = Snapshot();

        turn.Turn(line);

        // ReadLine goes by BoardSize, so a length of 3 shows that the turn left the size alone.
        QCOMPARE(ReadLine(turn, line).size(), 3);
        CompareOffLine(before, turn, line);
        QVERIFY(!IsSolved());
    }

    void solvedTestLooksAtEveryCell_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        for (std::int32_t n = 3; n <= MaxBoardSize; ++n) {
            QTest::addRow("%dx%d first cell", n, n) << n << 0 << 0;
            QTest::addRow("%dx%d last cell", n, n) << n << n - 1 << n - 1;
            QTest::addRow("%dx%d end of first row", n, n) << n << n - 1 << 0;
        }
    }
    void solvedTestLooksAtEveryCell() {
        QFETCH(int, size);
        QFETCH(int, column);
        QFETCH(int, row);
        ResetBoard(size);
        // An ordered board holds 1 to size * size, so zero is wrong in whichever cell it lands.
        // The last cell catches a scan that stops one short.
        Board[column][row] = 0;
        QVERIFY(!IsSolved());
    }

    void resetLeavesGameFlag() {
        // Both values are tried, because a reset that always wrote one of them would pass with
        // that one.
        GameActive = 1;
        ResetBoard(5);
        QCOMPARE(GameActive, 1);
        GameActive = 0;
        ResetBoard(4);
        QCOMPARE(GameActive, 0);
    }
};

QTEST_APPLESS_MAIN(BoardTest)
#include "test_board.moc"
