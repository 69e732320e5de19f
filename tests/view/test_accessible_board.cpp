// SPDX-License-Identifier: MIT
// Tests of the board as assistive technologies see it: the table, its arrows, their presses
// and the events that tell of changes.
#include "platform/application.h"
#include "puzzle/board.h"
#include "tests/support/board_cells.h"
#include "tests/support/board_picture.h"
#include "tests/support/modal_answers.h"
#include "tests/support/program_test_main.h"
#include "tests/view/view_fixtures.h"
#include "view/board_cursor.h"
#include "view/board_view.h"

#include <QAccessible>
#include <QTest>

namespace {

QAccessibleInterface* Table() {
    return QAccessible::queryAccessibleInterface(BoardWidget());
}

QString CellName(int row, int column) {
    return Table()->tableInterface()->cellAt(row, column)->text(QAccessible::Name);
}

QString ArrowName(ArrowKind kind, int line) {
    switch (kind) {
    case ArrowKind::RowLeft:
        return QString("Ряд %1 влево").arg(line + 1);
    case ArrowKind::RowRight:
        return QString("Ряд %1 вправо").arg(line + 1);
    case ArrowKind::ColumnUp:
        return QString("Столбец %1 вверх").arg(line + 1);
    case ArrowKind::ColumnDown:
        return QString("Столбец %1 вниз").arg(line + 1);
    }
    return {};
}

QAccessibleInterface* Arrow(const QString& name) {
    QAccessibleInterface* board = Table();
    for (int i = 0; i < board->childCount(); ++i)
        if (QAccessibleInterface* child = board->child(i);
            child->role() == QAccessible::Button && child->text(QAccessible::Name) == name)
            return child;
    return nullptr;
}

// A press as an assistive technology gives it, and the message loop that delivers it.
void Press(QAccessibleInterface* arrow) {
    QVERIFY(arrow);
    QVERIFY(arrow->actionInterface());
    QCOMPARE(arrow->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    arrow->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
}

// The names the table gives, rows top to bottom, against the board's numbers.
void VerifyTableShowsBoard() {
    QAccessibleTableInterface* table = Table()->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), BoardSize);
    QCOMPARE(table->columnCount(), BoardSize);
    for (int r = 0; r < BoardSize; ++r)
        for (int c = 0; c < BoardSize; ++c) {
            QAccessibleInterface* cell = table->cellAt(r, c);
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->text(QAccessible::Name), QString::number(Board[c][r]));
            QCOMPARE(cell->tableCellInterface()->rowIndex(), r);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), c);
            QCOMPARE(cell->parent(), Table());
        }
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(BoardWidget()->window(), key, modifiers);
}

// The cell that holds the focus and how it reads: its number, then its place.
QString FocusedCellReading() {
    QAccessibleTableInterface* table = Table()->tableInterface();
    QStringList focused;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            if (QAccessibleInterface* cell = table->cellAt(r, c); cell->state().focused)
                focused << cell->text(QAccessible::Name) + ", " +
                               cell->text(QAccessible::Description);
    return focused.join("; ");
}

} // namespace

class TestAccessibleBoard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tableFollowsEverySize_data();
    void tableFollowsEverySize();
    void pressTurnsAsAClickAtItsArrow_data();
    void pressTurnsAsAClickAtItsArrow();
    void pressOutsideAGameChangesNothing_data();
    void pressOutsideAGameChangesNothing();
    void lastPressAnnouncesTheSolvedBoard();
    void pressWhileABoxIsUpIsRefused();
    void focusFollowsTheCursor();
};

void TestAccessibleBoard::init() {
    TakeShownBoxes();
}

void TestAccessibleBoard::cleanup() {
    QCOMPARE(DropPendingAnswers(), 0);
}

void TestAccessibleBoard::tableFollowsEverySize_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    for (int from = 3; from <= MaxBoardSize; ++from)
        for (int to = 3; to <= MaxBoardSize; ++to)
            if (from != to)
                QTest::addRow("%d to %d", from, to) << from << to;
}

void TestAccessibleBoard::tableFollowsEverySize() {
    QFETCH(int, from);
    QFETCH(int, to);
    ShowOrderedBoard(from, false);
    // Every part asked for, as a reader walking the tree would, before the size changes.
    for (int i = 0; i < Table()->childCount(); ++i)
        QVERIFY(Table()->child(i)->isValid());

    ShowOrderedBoard(to, false);
    QCOMPARE(Table()->role(), QAccessible::Table);
    QCOMPARE(Table()->text(QAccessible::Name), QString("Поле"));
    QCOMPARE(Table()->childCount(), to * to + 4 * to);
    VerifyTableShowsBoard();

    QStringList expected, shown;
    for (ArrowKind kind :
         {ArrowKind::RowLeft, ArrowKind::RowRight, ArrowKind::ColumnUp, ArrowKind::ColumnDown})
        for (int line = 0; line < to; ++line)
            expected << ArrowName(kind, line);
    for (int i = to * to; i < Table()->childCount(); ++i) {
        QCOMPARE(Table()->child(i)->role(), QAccessible::Button);
        QVERIFY(BoardWidget()->rect().contains(
            BoardWidget()->mapFromGlobal(Table()->child(i)->rect().center())));
        shown << Table()->child(i)->text(QAccessible::Name);
    }
    expected.sort();
    shown.sort();
    QCOMPARE(shown, expected);
}

void TestAccessibleBoard::pressTurnsAsAClickAtItsArrow_data() {
    AddRowForEveryArrow();
}

// The board after the press is the board after a mouse click on the arrow, and the table
// reads it.
void TestAccessibleBoard::pressTurnsAsAClickAtItsArrow() {
    QFETCH(int, n);
    QFETCH(ArrowKind, kind);
    QFETCH(int, line);
    QFETCH(QRect, box);
    ShowOrderedBoard(n, true);
    RotateRowLeft(0);
    RotateColumnUp(0);
    DrawBoard();
    const Cells start = Snapshot();
    QTest::mouseClick(BoardWidget(), Qt::LeftButton, Qt::NoModifier, box.center());
    const Cells clicked = Snapshot();
    QVERIFY(clicked != start);
    Restore(start);
    DrawBoard();
    VerifyTableShowsBoard();

    Press(Arrow(ArrowName(kind, line)));
    QVERIFY(Snapshot() == clicked);
    VerifyTableShowsBoard();
    QVERIFY(TakeShownBoxes().isEmpty());
}

void TestAccessibleBoard::pressOutsideAGameChangesNothing_data() {
    QTest::addColumn<int>("n");
    for (int n = 3; n <= MaxBoardSize; ++n)
        QTest::addRow("%d x %d", n, n) << n;
}

void TestAccessibleBoard::pressOutsideAGameChangesNothing() {
    QFETCH(int, n);
    ShowOrderedBoard(n, false);
    RotateRowRight(n - 1);
    DrawBoard();
    const Cells start = Snapshot();
    const QImage picture = BoardPicture();
    for (int i = n * n; i < Table()->childCount(); ++i)
        Press(Table()->child(i));
    QVERIFY(Snapshot() == start);
    QCOMPARE(BoardPicture(), picture);
    QVERIFY(TakeShownBoxes().isEmpty());
}

// The table reads the solved board by the time the box comes up.
void TestAccessibleBoard::lastPressAnnouncesTheSolvedBoard() {
    ShowOrderedBoard(3, true);
    RotateColumnDown(2);
    DrawBoard();
    bool solvedBeforeBox = false;
    ScheduleAnswer("OK", [&](const ShownBox&) {
        solvedBeforeBox = CellName(0, 2) == "3" && CellName(2, 2) == "9";
    });
    Press(Arrow("Столбец 3 вверх"));
    QTRY_COMPARE(PendingAnswers(), 0);
    const QList<ShownBox> boxes = TakeShownBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, QString("Головоломка разгадана успешно !"));
    QVERIFY(solvedBeforeBox);
    QCOMPARE(GameActive, 0);
}

// A modal box covers the board from presses, as it does from clicks.
void TestAccessibleBoard::pressWhileABoxIsUpIsRefused() {
    ShowOrderedBoard(4, true);
    RotateRowLeft(1);
    RotateColumnUp(0);
    DrawBoard();
    const Cells start = Snapshot();
    Cells whileShown{};
    ScheduleAnswer("OK", [&](const ShownBox&) {
        Press(Arrow("Ряд 2 вправо"));
        whileShown = Snapshot();
    });
    Application->MessageBox("Окно поверх поля", "Velmo", MB_OK);
    QVERIFY(whileShown == start);
    TakeShownBoxes();
    Press(Arrow("Ряд 2 вправо"));
    QVERIFY(Snapshot() != start);
    QCOMPARE(GameActive, 1);
}

// The keyboard's cursor is the focused cell, which reads its number and its place. That each
// change is told to a screen reader is seen on the accessibility bus, end to end.
void TestAccessibleBoard::focusFollowsTheCursor() {
    StartScrambledGame(4);
    Cursor = BoardCursor{};
    QVERIFY(Table()->text(QAccessible::Description).contains("Ctrl"));
    QVERIFY(Table()->text(QAccessible::Description).contains("Shift"));
    QVERIFY(FocusedCellReading().isEmpty());

    Key(Qt::Key_Right);
    QCOMPARE(FocusedCellReading(), QString::number(Board[0][0]) + ", Ряд 1, столбец 1");
    Key(Qt::Key_Up);
    QCOMPARE(FocusedCellReading(), QString::number(Board[0][3]) + ", Ряд 4, столбец 1");
    // A turn under a cursor that stays: the cell reads its new number.
    Key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(FocusedCellReading(), QString::number(Board[0][3]) + ", Ряд 4, столбец 1");
    // A turn that carries the cursor: the focus goes with its number.
    const QString number = QString::number(Board[0][3]);
    Key(Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(FocusedCellReading(), number + ", Ряд 1, столбец 1");

    // A mouse press hides the cursor: no cell has the focus.
    QTest::mouseClick(BoardWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QVERIFY(FocusedCellReading().isEmpty());
    Cursor = BoardCursor{};
}

VELMO_TEST_MAIN(TestAccessibleBoard)

#include "test_accessible_board.moc"
