// SPDX-License-Identifier: MIT
// Tests of the pixels the board view draws: tiles, numbers OR-ed on, arrows, the clear area.
#include "puzzle/board.h"
#include "tests/support/board_picture.h"
#include "tests/support/main_picture_size.h"
#include "tests/support/program_test_main.h"
#include "tests/view/view_fixtures.h"
#include "view/board_view.h"

#include <QPainter>
#include <QTest>

namespace {

constexpr int Tile = 40;
constexpr int NumberTop = 8; // (40 - 23) / 2: every digit is 23 pixels high
// A board of MaxBoardSize with its arrows (41 long, 10 from the board), centred: at
// (39, 39)-(380, 380) in the shipped 420 x 420 picture.
QRect ClearArea() {
    const int side = MaxBoardSize * Tile + 2 * (41 + 10);
    const int from = (MainPictureSize() - side) / 2;
    return QRect(from, from, side, side);
}

QImage Digit(char digit) {
    const char name[] = {'O', 'R', digit, '\0'};
    return SpritePixels(name);
}

void Paste(QImage& target, QPoint at, const QImage& sprite) {
    QPainter(&target).drawImage(at, sprite);
}

// Glyphs are white on black: OR-ing keeps the tile under their black.
void PasteOr(QImage& target, QPoint at, const QImage& sprite) {
    for (int y = 0; y < sprite.height(); ++y) {
        for (int x = 0; x < sprite.width(); ++x) {
            target.setPixel(at.x() + x, at.y() + y,
                            target.pixel(at.x() + x, at.y() + y) | sprite.pixel(x, y));
        }
    }
}

// A tile with `value` on it, its first digit `start` pixels from the tile's left edge and
// one pixel between digits.
QImage ExpectedTile(int value, int start) {
    QImage tile = SpritePixels("BUTTON");
    int x = start;
    for (const QChar digit : QString::number(value)) {
        const QImage glyph = Digit(digit.toLatin1());
        PasteOr(tile, {x, NumberTop}, glyph);
        x += glyph.width() + 1;
    }
    return tile;
}

// Centred on the digits' widths, each counted with one spacing pixel after it.
int NumberStart(int value) {
    int width = 0;
    for (const QChar digit : QString::number(value)) {
        width += Digit(digit.toLatin1()).width() + 1;
    }
    return (Tile - width) / 2;
}

// The whole picture for the board now in Board: the window's background, the clear area
// white, the tiles with their numbers, and the arrows.
QImage ExpectedPicture(int n) {
    QImage picture = SpritePixels("BACKGROUND");
    QPainter(&picture).fillRect(ClearArea(), Qt::white);
    const int origin = (MainPictureSize() - Tile * n) / 2;
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            Paste(picture, {origin + Tile * c, origin + Tile * r},
                  ExpectedTile(Board[c][r], NumberStart(Board[c][r])));
        }
    }
    const QImage left = SpritePixels("LEFT"), right = SpritePixels("RIGHT");
    const QImage up = SpritePixels("UP"), down = SpritePixels("DOWN");
    for (int i = 0; i < n; ++i) {
        const int across = origin + Tile * i + 8;
        Paste(picture, {origin - 51, across}, left);
        Paste(picture, {origin + Tile * n + 10, across}, right);
        Paste(picture, {across, origin - 51}, up);
        Paste(picture, {across, origin + Tile * n + 10}, down);
    }
    return picture;
}

// Every number of the board in a different cell than when ordered.
void ScrambleBoard(int n) {
    ResetBoard(n);
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            Board[c][r] = (r * n + c) * 7 % (n * n) + 1;
        }
    }
}

QImage TileOf(const QImage& picture, int column, int row) {
    const PixelPoint cell = CurrentGeometry().Cell(column, row);
    return picture.copy(cell.X, cell.Y, Tile, Tile);
}

QString Where(const QRect& differing) {
    return QString("pixels differ within (%1, %2)-(%3, %4)")
        .arg(differing.left())
        .arg(differing.top())
        .arg(differing.right())
        .arg(differing.bottom());
}

} // namespace

class TestBoardDrawing : public QObject {
    Q_OBJECT

private slots:
    void numberIsCentredOnItsTile_data();
    void numberIsCentredOnItsTile();
    void zeroLeavesTheTileAsDrawn();
    void tileCoversTheNumberBeforeIt();
    void boardReplacesTheLargestBoard_data();
    void boardReplacesTheLargestBoard();
};

void TestBoardDrawing::numberIsCentredOnItsTile_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("start");
    QTest::newRow("1, narrowest digit") << 1 << 16;
    QTest::newRow("8, widest digit") << 8 << 11;
    QTest::newRow("3, odd leftover") << 3 << 11;
    QTest::newRow("12") << 12 << 8;
    QTest::newRow("23, odd leftover") << 23 << 3;
    QTest::newRow("28, widest") << 28 << 3;
    QTest::newRow("33, widest") << 33 << 3;
    QTest::newRow("35, widest") << 35 << 3;
    QTest::newRow("36, widest") << 36 << 3;
}

void TestBoardDrawing::numberIsCentredOnItsTile() {
    QFETCH(int, value);
    QFETCH(int, start);
    ShowOrderedBoard(6, false);
    const QImage before = BoardPicture();

    DrawTile(2, 3);
    DrawNumber(2, 3, value);

    const QImage after = BoardPicture();
    QCOMPARE(TileOf(after, 2, 3), ExpectedTile(value, start));
    const PixelPoint cell = CurrentGeometry().Cell(2, 3);
    const QRect differing = DifferingPixels(before, after);
    QVERIFY2(QRect(cell.X, cell.Y, Tile, Tile).contains(differing), qPrintable(Where(differing)));
}

void TestBoardDrawing::zeroLeavesTheTileAsDrawn() {
    ShowOrderedBoard(4, false);
    DrawTile(1, 1);
    const QImage before = BoardPicture();

    DrawNumber(1, 1, 0);

    QCOMPARE(BoardPicture(), before);
    QCOMPARE(TileOf(before, 1, 1), SpritePixels("BUTTON"));
}

// Drawing a number leaves the canvas OR-ing; the next tile must still cover it.
void TestBoardDrawing::tileCoversTheNumberBeforeIt() {
    ShowOrderedBoard(4, false);
    DrawNumber(0, 0, 88);
    DrawTile(0, 0);
    QCOMPARE(TileOf(BoardPicture(), 0, 0), SpritePixels("BUTTON"));
}

void TestBoardDrawing::boardReplacesTheLargestBoard_data() {
    QTest::addColumn<int>("n");
    for (int n = 3; n <= MaxBoardSize; ++n) {
        QTest::addRow("6x6 then %dx%d", n, n) << n;
    }
}

void TestBoardDrawing::boardReplacesTheLargestBoard() {
    QFETCH(int, n);
    ScrambleBoard(6);
    DrawBoard();
    ScrambleBoard(n);

    DrawBoard();

    const QImage expected = ExpectedPicture(n);
    const QImage picture = BoardPicture();
    QVERIFY2(picture == expected, qPrintable(Where(DifferingPixels(expected, picture))));
}

VELMO_TEST_MAIN(TestBoardDrawing)

#include "test_board_drawing.moc"
