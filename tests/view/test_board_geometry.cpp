// SPDX-License-Identifier: MIT
// Tests of the layout arithmetic alone, from sprite and client sizes the shipped art never
// has: odd halvings, and a client smaller than the board that puts the origin off the left.
#include "view/board_geometry.h"

#include "puzzle/board.h"

#include <QMetaType>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTest>

Q_DECLARE_METATYPE(SpriteSizes)

namespace {

QPoint ToQPoint(PixelPoint point) {
    return {point.X, point.Y};
}

QRect ToQRect(const TRect& rect) {
    return {rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top};
}

} // namespace

class TestBoardGeometry : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
};

void TestBoardGeometry::layout_data() {
    QTest::addColumn<SpriteSizes>("sprites");
    QTest::addColumn<int>("n");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("line");
    QTest::addColumn<QPoint>("cell"); // the cell at (line, line)
    QTest::addColumn<QPoint>("left");
    QTest::addColumn<QPoint>("right");
    QTest::addColumn<QPoint>("up");
    QTest::addColumn<QPoint>("down");

    // Button, Left and Up, each width then height.
    const SpriteSizes shipped{40, 40, 41, 24, 24, 41};
    const SpriteSizes odd{41, 39, 31, 24, 24, 33};
    const SpriteSizes tallArrows{40, 40, 41, 45, 45, 41};

    QTest::newRow("shipped sprites, 4x4")
        << shipped << 4 << QSize(420, 420) << 1 << QPoint(170, 170) << QPoint(79, 178)
        << QPoint(300, 178) << QPoint(178, 79) << QPoint(178, 300);
    // The board's margin and the arrow's centring offset are both odd: halving them apart
    // loses a pixel that halving their sum keeps.
    QTest::newRow("odd sprites, 3x3")
        << odd << 3 << QSize(420, 420) << 1 << QPoint(189, 190) << QPoint(107, 197)
        << QPoint(281, 197) << QPoint(197, 108) << QPoint(197, 278);
    QTest::newRow("odd sprites and client, 6x6")
        << odd << 6 << QSize(421, 419) << 5 << QPoint(292, 287) << QPoint(46, 294)
        << QPoint(343, 294) << QPoint(300, 49) << QPoint(300, 336);
    // Negative odd margins truncate toward zero, not down.
    QTest::newRow("client smaller than the board")
        << shipped << 6 << QSize(101, 99) << 2 << QPoint(11, 10) << QPoint(-120, 18)
        << QPoint(181, 18) << QPoint(19, -121) << QPoint(19, 180);
    QTest::newRow("arrows longer than a tile")
        << tallArrows << 5 << QSize(420, 420) << 3 << QPoint(230, 230) << QPoint(59, 228)
        << QPoint(320, 228) << QPoint(228, 59) << QPoint(228, 320);
}

void TestBoardGeometry::layout() {
    QFETCH(SpriteSizes, sprites);
    QFETCH(int, n);
    QFETCH(QSize, client);
    QFETCH(int, line);
    QFETCH(QPoint, cell);
    QFETCH(QPoint, left);
    QFETCH(QPoint, right);
    QFETCH(QPoint, up);
    QFETCH(QPoint, down);
    const BoardGeometry geometry(sprites, n, client.width(), client.height());

    QCOMPARE(ToQPoint(geometry.Cell(line, line)), cell);
    QCOMPARE(ToQPoint(geometry.LeftArrow(line)), left);
    QCOMPARE(ToQPoint(geometry.RightArrow(line)), right);
    QCOMPARE(ToQPoint(geometry.UpArrow(line)), up);
    QCOMPARE(ToQPoint(geometry.DownArrow(line)), down);
    // Whatever the size, the clear area spans the largest board's arrows exactly.
    const BoardGeometry largest(sprites, MaxBoardSize, client.width(), client.height());
    const PixelPoint farRight = largest.RightArrow(0);
    const PixelPoint farDown = largest.DownArrow(0);
    QCOMPARE(ToQRect(geometry.ClearArea()),
             QRect(QPoint(largest.LeftArrow(0).X, largest.UpArrow(0).Y),
                   QPoint(farRight.X + sprites.LeftWidth - 1, farDown.Y + sprites.UpHeight - 1)));

    // Each hit box reaches one pixel past its sprite's right and bottom edges.
    const QSize rowArrow(sprites.LeftWidth + 1, sprites.LeftHeight + 1);
    const QSize columnArrow(sprites.UpWidth + 1, sprites.UpHeight + 1);
    const std::vector<ArrowHitBox> boxes = geometry.HitBoxes();
    QCOMPARE(boxes.size(), std::size_t(4 * n));
    for (const ArrowHitBox& box : boxes) {
        if (box.Line != line) {
            continue;
        }
        switch (box.Kind) {
        case ArrowKind::RowLeft:
            QCOMPARE(ToQRect(box.Box), QRect(left, rowArrow));
            break;
        case ArrowKind::RowRight:
            QCOMPARE(ToQRect(box.Box), QRect(right, rowArrow));
            break;
        case ArrowKind::ColumnUp:
            QCOMPARE(ToQRect(box.Box), QRect(up, columnArrow));
            break;
        case ArrowKind::ColumnDown:
            QCOMPARE(ToQRect(box.Box), QRect(down, columnArrow));
            break;
        }
    }
}

QTEST_APPLESS_MAIN(TestBoardGeometry)

#include "test_board_geometry.moc"
