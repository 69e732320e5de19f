// SPDX-License-Identifier: MIT
// Tests of the board's description alone, on layouts the shipped art never has: tiles taller
// than wide, and no layout at all, as a start that lacks a sprite leaves.
#include "view/board_description.h"

#include "puzzle/board.h"

#include <QRect>
#include <QTest>

#include <optional>

namespace {

std::optional<BoardLayout> Drawn;

const BoardLayout* DrawnLayout() {
    return Drawn ? &*Drawn : nullptr;
}

BoardLayout LayoutFor(std::int32_t n) {
    // Button, Left and Up, each width then height: a cell taller than wide, so that a row and
    // a column swapped put a box elsewhere.
    const BoardGeometry geometry({30, 50, 21, 24, 24, 19}, n, 420, 420);
    return {geometry, geometry.HitBoxes()};
}

QRect ToQRect(const TRect& rect) {
    return {rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top};
}

} // namespace

class TestBoardDescription : public QObject {
    Q_OBJECT

private slots:
    void arrows_data();
    void arrows();
    void cellBoxesAreTheLayoutsNow();
    void withoutALayoutNothingIsPlaced();
};

void TestBoardDescription::arrows_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");

    QTest::newRow("first row, left") << 3 << 0 << "Ряд 1 влево" << QRect(134, 148, 21, 24);
    QTest::newRow("last row, right") << 3 << 5 << "Ряд 3 вправо" << QRect(265, 248, 21, 24);
    QTest::newRow("first column, up") << 3 << 6 << "Столбец 1 вверх" << QRect(168, 106, 24, 19);
    QTest::newRow("last column, down") << 6 << 23 << "Столбец 6 вниз" << QRect(273, 370, 24, 19);
}

// The arrows in the order a press tests them, each named for the line it turns from 1, and
// placed where it is drawn, not where its one pixel larger hit box reaches.
void TestBoardDescription::arrows() {
    QFETCH(int, n);
    QFETCH(int, button);
    QFETCH(QString, name);
    QFETCH(QRect, box);

    ResetBoard(n);
    Drawn = LayoutFor(n);
    const BoardDescription description(DrawnLayout);
    QCOMPARE(description.ButtonCount(), 4 * n);
    QCOMPARE(QString::fromStdString(description.ButtonName(button)), name);
    QCOMPARE(ToQRect(description.ButtonBox(button)), box);
}

// The description is told nothing when the board's size changes; it asks for the layout again.
void TestBoardDescription::cellBoxesAreTheLayoutsNow() {
    ResetBoard(3);
    Drawn = LayoutFor(3);
    const BoardDescription description(DrawnLayout);
    QCOMPARE(ToQRect(description.CellBox(2, 0)), QRect(165, 235, 30, 50));

    ResetBoard(5);
    Drawn = LayoutFor(5);
    QCOMPARE(description.RowCount(), 5);
    QCOMPARE(description.ButtonCount(), 20);
    QCOMPARE(ToQRect(description.CellBox(4, 1)), QRect(165, 285, 30, 50));
}

// The table still tells the numbers, but no arrow and no cell is placed on a board that is
// not drawn.
void TestBoardDescription::withoutALayoutNothingIsPlaced() {
    ResetBoard(4);
    Drawn.reset();
    const BoardDescription description(DrawnLayout);
    QCOMPARE(description.RowCount(), 4);
    QCOMPARE(QString::fromStdString(description.CellName(3, 0)), QString::number(Board[0][3]));
    QCOMPARE(description.ButtonCount(), 0);
    QCOMPARE(ToQRect(description.CellBox(1, 2)), QRect());
}

QTEST_APPLESS_MAIN(TestBoardDescription)
#include "test_board_description.moc"
