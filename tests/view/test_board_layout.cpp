// SPDX-License-Identifier: MIT
// Tests of where the board, its arrows and their hit boxes stand in the main window.
#include "puzzle/board.h"
#include "tests/support/main_picture_size.h"
#include "tests/support/program_test_main.h"
#include "tests/view/view_fixtures.h"
#include "view/board_view.h"

#include <QTest>

namespace {

// Shipped sprites: "Button" 40 x 40, "Left" 41 x 24, "Up" 24 x 41.
constexpr int Tile = 40;
constexpr int RowArrowOffset = 8;    // (40 - 24) / 2, down from the tile's top
constexpr int ColumnArrowOffset = 8; // (40 - 24) / 2, right from the tile's left

} // namespace

// Qt Test runs a slot once for each row its `_data` twin adds. Every case calls ResetBoard(n)
// before CurrentGeometry(), which takes no size and answers for the board now set.
class TestBoardLayout : public QObject {
    Q_OBJECT

private slots:
    void positions_data();
    void positions();
    void clearAreaIsLaidOutForTheLargestBoard_data();
    void clearAreaIsLaidOutForTheLargestBoard();
    void hitBoxesIncludeBothEnds_data();
    void hitBoxesIncludeBothEnds();
    void hitBoxesNeverOverlap_data();
    void hitBoxesNeverOverlap();
};

void TestBoardLayout::positions_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("origin");
    QTest::addColumn<int>("boardLast");
    QTest::addColumn<int>("leftX");
    QTest::addColumn<int>("rightX");
    QTest::addColumn<int>("upY");
    QTest::addColumn<int>("downY");
    // Centred in the picture, the arrows 10 from the board: in the shipped 420 x 420 picture
    // the 4x4 board spans 130 to 289, its left arrows start at 79 and its right ones at 300.
    for (int n = 3; n <= MaxBoardSize; ++n) {
        const int origin = (MainPictureSize() - Tile * n) / 2;
        // One past the last tile pixel, which is why boardLast is far - 1. For 3x3 in a 420
        // picture: origin 150, far 270, last pixel 269.
        const int far = origin + Tile * n;
        // Positions are top-left corners, so the near arrows need their own 41 pixels plus the gap
        // of 10, 51 in all, while the far ones need the gap alone.
        QTest::addRow("%dx%d", n, n)
            << n << origin << far - 1 << origin - 51 << far + 10 << origin - 51 << far + 10;
    }
}

void TestBoardLayout::positions() {
    QFETCH(int, n);
    QFETCH(int, origin);
    QFETCH(int, boardLast);
    QFETCH(int, leftX);
    QFETCH(int, rightX);
    QFETCH(int, upY);
    QFETCH(int, downY);
    ResetBoard(n);
    const BoardGeometry geometry = CurrentGeometry();

    QCOMPARE(BoardOrigin().X, origin);
    QCOMPARE(BoardOrigin().Y, origin);
    // Cell() gives a tile's first pixel and Tile - 1 more reaches its last: in the 4x4 board 250 +
    // 39 = 289.
    const PixelPoint lastCell = geometry.Cell(n - 1, n - 1);
    QCOMPARE(lastCell.X + Tile - 1, boardLast);
    QCOMPARE(lastCell.Y + Tile - 1, boardLast);
    // One coordinate varies per check while the other index stays 0, so a column and row swapped
    // in Cell() would show from i = 1 on.
    for (int i = 0; i < n; ++i) {
        const int cellEdge = origin + Tile * i;
        QCOMPARE(geometry.Cell(i, 0).X, cellEdge);
        QCOMPARE(geometry.Cell(0, i).Y, cellEdge);
        QCOMPARE(geometry.LeftArrow(i).X, leftX);
        QCOMPARE(geometry.LeftArrow(i).Y, cellEdge + RowArrowOffset);
        QCOMPARE(geometry.RightArrow(i).X, rightX);
        QCOMPARE(geometry.RightArrow(i).Y, cellEdge + RowArrowOffset);
        QCOMPARE(geometry.UpArrow(i).X, cellEdge + ColumnArrowOffset);
        QCOMPARE(geometry.UpArrow(i).Y, upY);
        QCOMPARE(geometry.DownArrow(i).X, cellEdge + ColumnArrowOffset);
        QCOMPARE(geometry.DownArrow(i).Y, downY);
    }
}

void TestBoardLayout::clearAreaIsLaidOutForTheLargestBoard_data() {
    QTest::addColumn<int>("n");
    for (int n = 3; n <= MaxBoardSize; ++n) {
        QTest::addRow("%dx%d", n, n) << n;
    }
}

void TestBoardLayout::clearAreaIsLaidOutForTheLargestBoard() {
    QFETCH(int, n);
    ResetBoard(n);
    const TRect clear = CurrentGeometry().ClearArea();
    // The largest board with both its arrows, centred: (39, 39)-(381, 381) in the shipped
    // 420 x 420 picture.
    const int side = MaxBoardSize * Tile + 2 * (41 + 10);
    // 6 * 40 + 2 * 51 is 342, and (420 - 342) / 2 is 39. The row's n has no part in the expected
    // values, so a clear area that followed the current board would fail for the smaller sizes.
    const int from = (MainPictureSize() - side) / 2;
    QCOMPARE(clear.Left, from);
    QCOMPARE(clear.Top, from);
    QCOMPARE(clear.Right, from + side);
    QCOMPARE(clear.Bottom, from + side);
}

void TestBoardLayout::hitBoxesIncludeBothEnds_data() {
    // The rows must fill the four columns fetched by hitBoxesIncludeBothEnds: n, kind, line and
    // box.
    AddRowForEveryArrow();
}

void TestBoardLayout::hitBoxesIncludeBothEnds() {
    QFETCH(int, n);
    QFETCH(ArrowKind, kind);
    QFETCH(int, line);
    QFETCH(QRect, box);
    ResetBoard(n);
    // The loop skips boxes of other arrows, so without this count a missing box would pass
    // unchecked and a duplicate would go unnoticed.
    int found = 0;
    for (const ArrowHitBox& arrow : CurrentGeometry().HitBoxes()) {
        if (arrow.Kind != kind || arrow.Line != line) {
            continue;
        }
        ++found;
        // TRect's Right and Bottom become a QRect's width and height, and QRect::right() is then
        // one less than Right. A left arrow's box from 79 to 121 is 42 wide with right() 120, the
        // last column Contains() must accept.
        const QRect actual(arrow.Box.Left, arrow.Box.Top, arrow.Box.Right - arrow.Box.Left,
                           arrow.Box.Bottom - arrow.Box.Top);
        QCOMPARE(actual, box);
        QVERIFY(arrow.Box.Contains(box.left(), box.top()));
        QVERIFY(arrow.Box.Contains(box.right(), box.bottom()));
        QVERIFY(!arrow.Box.Contains(box.left() - 1, box.top()));
        QVERIFY(!arrow.Box.Contains(box.left(), box.top() - 1));
    }
    QCOMPARE(found, 1);
}

void TestBoardLayout::hitBoxesNeverOverlap_data() {
    clearAreaIsLaidOutForTheLargestBoard_data();
}

void TestBoardLayout::hitBoxesNeverOverlap() {
    QFETCH(int, n);
    ResetBoard(n);
    const std::vector<ArrowHitBox> boxes = CurrentGeometry().HitBoxes();
    QCOMPARE(boxes.size(), std::size_t(4 * n));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const TRect& a = boxes[i].Box;
            const TRect& b = boxes[j].Box;
            // Right and Bottom count as outside the box here, so two boxes that merely share an
            // edge pass as apart. One separated axis is enough. Starting j at i + 1 takes each
            // pair once and keeps a box from being compared with itself.
            const bool apart =
                a.Right <= b.Left || b.Right <= a.Left || a.Bottom <= b.Top || b.Bottom <= a.Top;
            QVERIFY2(apart, qPrintable(QString("boxes %1 and %2").arg(i).arg(j)));
        }
    }
}

VELMO_TEST_MAIN(TestBoardLayout)

#include "test_board_layout.moc"
