// SPDX-License-Identifier: MIT
// Tests of the canvas's raster operations and of loading bitmaps from resources and bytes.

#include "platform/exception.h"
#include "platform/graphics.h"

#include <QGuiApplication>
#include <QList>
#include <QTest>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The rectangles a canvas reported, in order.
struct RecordedChanges : TCanvasChanges {
    QList<QRect> Rects;
    // Each report is kept separately and not merged, so a test can tell one report from several
    // and no report from an empty one.
    void Changed(const QRect& rect) override { Rects << rect; }
    QRegion Region() const {
        QRegion region;
        for (const QRect& rect : Rects) {
            region += rect;
        }
        return region;
    }
};

// Writes the lowest byte first: 0x123456 in three bytes becomes 56 34 12, which turns an 0xRRGGBB
// colour into the blue, green, red order of a bitmap file. The array must already reach offset +
// size.
void PutLe(QByteArray& bytes, int offset, quint32 value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// A bitmap file, written field by field so the tests do not depend on a bitmap writer: `bits`
// bits a pixel with a colour table of `table` (indexed depths) or the colours themselves (24 and
// 32 bits); `values` are table indices or colours, top row first. A negative `height` stores
// the rows top-down.
QByteArray MakeBmp(int width, int height, int bits, const std::vector<QRgb>& table,
                   const std::vector<quint32>& values) {
    const int rows = std::abs(height);
    // Rows are padded to a multiple of four bytes. Three pixels of 24 bits take 72 bits, and (72 +
    // 31) / 32 * 4 gives 12 bytes, of which 9 are used.
    const int stride = (width * bits + 31) / 32 * 4;
    // The file header takes 14 bytes and the info header 40, then each table entry takes four. A
    // two-colour file therefore starts its pixels at 62.
    const int pixelsAt = 54 + 4 * static_cast<int>(table.size());
    // Everything starts as zero, and the code below relies on it: header fields that are not
    // written, such as the compression at offset 30, row padding, and the bytes that indexed
    // pixels are ORed into.
    QByteArray bytes(pixelsAt + stride * rows, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLe(bytes, 2, bytes.size(), 4);
    PutLe(bytes, 10, pixelsAt, 4);
    PutLe(bytes, 14, 40, 4);
    PutLe(bytes, 18, width, 4);
    // The cast keeps the two's complement bits, so -2 is stored as 0xFFFFFFFE and reads back as a
    // negative height.
    PutLe(bytes, 22, static_cast<quint32>(height), 4);
    PutLe(bytes, 26, 1, 2);
    PutLe(bytes, 28, bits, 2);
    PutLe(bytes, 34, stride * rows, 4);
    // The number of colours used is written out so that a 4-bit or 8-bit file can carry fewer
    // entries than its depth could address.
    PutLe(bytes, 46, static_cast<quint32>(table.size()), 4);
    for (std::size_t i = 0; i < table.size(); ++i) {
        PutLe(bytes, 54 + 4 * static_cast<int>(i), table[i] & 0xFFFFFF, 4);
    }
    for (int y = 0; y < rows; ++y) {
        // Values come top row first but a positive height stores the bottom row first. With two
        // rows, y = 0 goes to stored row 1 and y = 1 to stored row 0.
        const int row = pixelsAt + (height < 0 ? y : rows - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            const quint32 value = values[y * width + x];
            if (bits >= 24) {
                // At 32 bits pixels lie four bytes apart but only three are written, so the fourth
                // stays zero.
                PutLe(bytes, row + x * bits / 8, value & 0xFFFFFF, 3);
            } else {
                const int bit = x * bits;
                // The leftmost pixel takes the highest bits of its byte. At 4 bits, x = 0 is
                // shifted by 4 and x = 1 by 0; at 1 bit, x = 9 lands in the second byte, shifted
                // by 6. The value must fit in the depth, or it would spill into its neighbour.
                const int shift = 8 - bits - bit % 8;
                bytes[row + bit / 8] = static_cast<char>(bytes[row + bit / 8] | (value << shift));
            }
        }
    }
    return bytes;
}

// The bitmap goes through the real loader as a bottom-up 24-bit file, so the drawing tests that
// use it also depend on decoding. Pixels are given top row first and must number width times
// height.
TBitmap Bitmap(int width, int height, const std::vector<QRgb>& pixels) {
    const QByteArray bytes = MakeBmp(width, height, 24, {}, pixels);
    TBitmap bitmap;
    bitmap.LoadFromBytes("test.bmp", std::string_view(bytes.constData(), bytes.size()));
    return bitmap;
}

TBitmap Solid(int width, int height, QRgb colour) {
    return Bitmap(width, height, std::vector<QRgb>(width * height, colour));
}

QImage Target(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The rectangle of the pixels that differ from `colour`, empty when none does.
QRect Touched(const QImage& image, QRgb colour) {
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // pixel() reports an RGB32 image as fully opaque, so the alpha is added to a colour
            // given as plain 0xRRGGBB.
            if (image.pixel(x, y) != (colour | 0xFF000000)) {
                // Uniting grows one bounding rectangle, starting from an empty one. Untouched
                // pixels inside it do not show in the result.
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

} // namespace

// Qt Test runs a slot once for each row of the table built by the slot of the same name ending in
// _data, and once when there is no such slot. Every test makes its own picture, canvas and bitmap,
// so none depends on the order they run in.
class TestGraphics : public QObject {
    Q_OBJECT

private slots:
    void drawCombinesByCopyMode_data();
    void drawCombinesByCopyMode();
    void drawClipsAtThePictureEdges_data();
    void drawClipsAtThePictureEdges();
    void drawKeepsTheBitmapUpright();
    void drawsTwoColourBitmapsBitByBit_data();
    void drawsTwoColourBitmapsBitByBit();
    void decodesEveryDepth_data();
    void decodesEveryDepth();
    void fillRectLeavesRightAndBottomEdges_data();
    void fillRectLeavesRightAndBottomEdges();
    void fillRectUsesTheBrushColour_data();
    void fillRectUsesTheBrushColour();
    void frameRectDrawsTheInsideBorder_data();
    void frameRectDrawsTheInsideBorder();
    void resourceNamesIgnoreCase_data();
    void resourceNamesIgnoreCase();
    void missingResourceIsNamed();
    void malformedBytesAreRejected_data();
    void malformedBytesAreRejected();
};

void TestGraphics::drawCombinesByCopyMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QRgb>("destination");
    QTest::addColumn<QRgb>("source");
    QTest::addColumn<QRgb>("expected");

    const int copy = SRCCOPY;
    const int paint = SRCPAINT;
    QTest::newRow("copy black") << copy << 0x336699u << 0x000000u << 0x000000u;
    QTest::newRow("copy colour") << copy << 0x336699u << 0x00FF00u << 0x00FF00u;
    QTest::newRow("paint white stroke") << paint << 0x336699u << 0xFFFFFFu << 0xFFFFFFu;
    QTest::newRow("paint black leaves destination") << paint << 0x336699u << 0x000000u << 0x336699u;
    // The channels are combined bit by bit: 0x330066 | 0x00FF00 is 0x33FF66.
    QTest::newRow("paint ors each channel") << paint << 0x330066u << 0x00FF00u << 0x33FF66u;
}

void TestGraphics::drawCombinesByCopyMode() {
    QFETCH(int, mode);
    QFETCH(QRgb, destination);
    QFETCH(QRgb, source);
    QFETCH(QRgb, expected);

    QImage picture = Target(6, 5, destination);
    RecordedChanges changed;
    TCanvas canvas(picture, &changed);
    canvas.CopyMode = static_cast<TCopyMode>(mode);
    // The 3 x 2 bitmap covers columns 2 to 4 and rows 1 to 2 of a 6 x 5 picture. Untouched pixels
    // remain on all four sides, so drawing too far in any direction is caught.
    canvas.Draw(2, 1, Solid(3, 2, source));

    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
            QCOMPARE(picture.pixel(x, y) & 0xFFFFFF, inside ? expected : destination);
        }
    }
    // One Draw must give exactly one report, no larger than what was drawn.
    QCOMPARE(changed.Rects, QList<QRect>{QRect(2, 1, 3, 2)});
}

void TestGraphics::drawClipsAtThePictureEdges_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRect>("drawn");

    // A 4 x 3 bitmap on an 8 x 6 picture.
    QTest::newRow("inside") << QPoint(2, 2) << QRect(2, 2, 4, 3);
    // Two of the four columns and one of the three rows fall outside, which leaves 2 x 2 pixels at
    // the corner.
    QTest::newRow("over the left and top") << QPoint(-2, -1) << QRect(0, 0, 2, 2);
    QTest::newRow("over the right and bottom") << QPoint(6, 4) << QRect(6, 4, 2, 2);
    // Columns -4 to -1 end just short of the picture, the nearest position at which nothing is
    // drawn. The next row does the same with row 6 of a picture whose last row is 5.
    QTest::newRow("left of the picture") << QPoint(-4, 2) << QRect();
    QTest::newRow("below the picture") << QPoint(1, 6) << QRect();
}

void TestGraphics::drawClipsAtThePictureEdges() {
    QFETCH(QPoint, at);
    QFETCH(QRect, drawn);

    QImage picture = Target(8, 6, 0x000000);
    RecordedChanges changed;
    TCanvas canvas(picture, &changed);
    canvas.Draw(at.x(), at.y(), Solid(4, 3, 0xFFFFFF));

    QCOMPARE(Touched(picture, 0x000000), drawn);
    // A bitmap wholly outside must cause no report at all, not a report of an empty rectangle.
    QCOMPARE(changed.Rects, drawn.isEmpty() ? QList<QRect>{} : QList<QRect>{drawn});
}

void TestGraphics::drawKeepsTheBitmapUpright() {
    // Bottom-up rows and a clipped left part must still land pixel for pixel.
    const std::vector<QRgb> pixels = {0x010203, 0x040506, 0x070809, //
                                      0x0A0B0C, 0x0D0E0F, 0x101112};
    QImage picture = Target(3, 3, 0xFFFFFF);
    TCanvas canvas(picture);
    // Starting at column -1 drops the bitmap's first column, so its second lands on column 0 and
    // its third on column 1. Six different colours make a swapped row, column or channel visible.
    canvas.Draw(-1, 1, Bitmap(3, 2, pixels));

    QCOMPARE(picture.pixel(0, 1) & 0xFFFFFF, 0x040506u);
    QCOMPARE(picture.pixel(1, 1) & 0xFFFFFF, 0x070809u);
    QCOMPARE(picture.pixel(0, 2) & 0xFFFFFF, 0x0D0E0Fu);
    QCOMPARE(picture.pixel(1, 2) & 0xFFFFFF, 0x101112u);
    // Column 2 lies past the bitmap's right end and keeps the white it was filled with.
    QCOMPARE(picture.pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu);
}

void TestGraphics::drawsTwoColourBitmapsBitByBit_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("x"); // where the bitmap's left edge goes; below 0 it is cut off
    QTest::newRow("copy") << int(SRCCOPY) << 1;
    QTest::newRow("paint") << int(SRCPAINT) << 1;
    // A cut of three starts the drawing in the middle of a byte: bits 3 to 9 land on columns 0 to
    // 6, and columns 7 to 11 keep the background.
    QTest::newRow("paint, first bits cut off") << int(SRCPAINT) << -3;
}

void TestGraphics::drawsTwoColourBitmapsBitByBit() {
    QFETCH(int, mode);
    QFETCH(int, x);

    // Ten pixels a row, so a row spans two bytes; white strokes on black, as the digits are.
    const std::vector<quint32> bits = {1, 0, 0, 1, 1, 0, 1, 0, 0, 1, //
                                       0, 1, 1, 0, 0, 1, 0, 1, 1, 0};
    const QByteArray bytes = MakeBmp(10, 2, 1, {0x000000, 0xFFFFFF}, bits);
    TBitmap bitmap;
    bitmap.LoadFromBytes("digit.bmp", std::string_view(bytes.constData(), bytes.size()));
    constexpr QRgb Background = 0x336699;
    QImage picture = Target(12, 2, Background);
    TCanvas canvas(picture);
    canvas.CopyMode = static_cast<TCopyMode>(mode);
    canvas.Draw(x, 0, bitmap);

    for (int y = 0; y < 2; ++y) {
        for (int column = 0; column < 12; ++column) {
            // Turns a picture column back into a bitmap column. With x = 1, column 0 gives -1 and
            // column 11 gives 10, both outside the ten pixels, so they must still show the
            // background.
            const int bit = column - x;
            QRgb expected = Background;
            if (bit >= 0 && bit < 10) {
                const QRgb source = bits[y * 10 + bit] ? 0xFFFFFF : 0x000000;
                // Painting black leaves the background as it was, while copying replaces it with
                // black, so the zero bits are what tell the two modes apart.
                expected = mode == SRCPAINT ? (Background | source) : source;
            }
            QCOMPARE(picture.pixel(column, y) & 0xFFFFFF, expected);
        }
    }
}

void TestGraphics::decodesEveryDepth_data() {
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("height"); // negative: rows stored top-down
    QTest::addColumn<std::vector<QRgb>>("table");
    QTest::addColumn<std::vector<quint32>>("values"); // 3 x 2, top row first
    QTest::addColumn<std::vector<QRgb>>("expected");

    const std::vector<QRgb> two = {0x000000, 0xFFFFFF};
    const std::vector<QRgb> four = {0x102030, 0x405060, 0x708090, 0xA0B0C0};
    QTest::newRow("1 bit") << 1 << 2 << two << std::vector<quint32>{1, 0, 1, 0, 1, 1}
                           << std::vector<QRgb>{0xFFFFFF, 0x000000, 0xFFFFFF,
                                                0x000000, 0xFFFFFF, 0xFFFFFF};
    // The table has four entries but a 4-bit index can reach 15. An index past the table must
    // decode as black, as the fifth pixel expects.
    QTest::newRow("4 bits, short table")
        << 4 << 2 << four << std::vector<quint32>{3, 2, 1, 0, 15, 3}
        << std::vector<QRgb>{0xA0B0C0, 0x708090, 0x405060, 0x102030, 0x000000, 0xA0B0C0};
    QTest::newRow("8 bits, top-down")
        << 8 << -2 << four << std::vector<quint32>{0, 1, 2, 3, 2, 1}
        << std::vector<QRgb>{0x102030, 0x405060, 0x708090, 0xA0B0C0, 0x708090, 0x405060};
    const std::vector<quint32> colours = {0x010203, 0x040506, 0x070809,
                                          0x0A0B0C, 0x0D0E0F, 0x101112};
    QTest::newRow("24 bits, top-down") << 24 << -2 << std::vector<QRgb>{} << colours
                                       << std::vector<QRgb>(colours.begin(), colours.end());
    QTest::newRow("32 bits") << 32 << 2 << std::vector<QRgb>{} << colours
                             << std::vector<QRgb>(colours.begin(), colours.end());
}

void TestGraphics::decodesEveryDepth() {
    QFETCH(int, bits);
    QFETCH(int, height);
    QFETCH(std::vector<QRgb>, table);
    QFETCH(std::vector<quint32>, values);
    QFETCH(std::vector<QRgb>, expected);

    // A width of three leaves padding at the end of the row at every depth here but 32 bits, so a
    // decoder that ignored it would misplace the second row.
    const QByteArray bytes = MakeBmp(3, height, bits, table, values);
    TBitmap bitmap;
    bitmap.LoadFromBytes("depth.bmp", std::string_view(bytes.constData(), bytes.size()));

    // Two-colour bitmaps keep their bits.
    QCOMPARE(bitmap.Pixels().format(), bits == 1 ? QImage::Format_Mono : QImage::Format_RGB32);
    // The size is 3 x 2 even for a stored height of -2: the sign only gives the row order.
    QCOMPARE(bitmap.Pixels().size(), QSize(3, 2));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            // pixel() looks up the colour table of a two-colour image, so one comparison serves
            // both formats.
            QCOMPARE(bitmap.Pixels().pixel(x, y), expected[y * 3 + x] | 0xFF000000u);
        }
    }
}

void TestGraphics::fillRectLeavesRightAndBottomEdges_data() {
    QTest::addColumn<QRect>("rect"); // Left, Top, Right, Bottom as given to FillRect
    QTest::addColumn<QRect>("filled");

    // QRect built from two points treats the second as its last pixel, so right() and bottom()
    // hand back 4 and 3 unchanged. FillRect leaves those edges out and fills columns 1 to 3 and
    // rows 1 to 2.
    QTest::newRow("inside") << QRect(QPoint(1, 1), QPoint(4, 3)) << QRect(1, 1, 3, 2);
    QTest::newRow("one pixel") << QRect(QPoint(2, 2), QPoint(3, 3)) << QRect(2, 2, 1, 1);
    // Left equals Right, so there is no column to fill although the height is three.
    QTest::newRow("empty") << QRect(QPoint(2, 2), QPoint(2, 5)) << QRect();
    QTest::newRow("beyond every edge")
        << QRect(QPoint(-3, -3), QPoint(20, 20)) << QRect(0, 0, 8, 6);
}

void TestGraphics::fillRectLeavesRightAndBottomEdges() {
    QFETCH(QRect, rect);
    QFETCH(QRect, filled);

    QImage picture = Target(8, 6, 0x000000);
    TCanvas canvas(picture);
    canvas.Brush.Color = clWhite;
    canvas.FillRect({rect.left(), rect.top(), rect.right(), rect.bottom()});

    QCOMPARE(Touched(picture, 0x000000), filled);
}

void TestGraphics::fillRectUsesTheBrushColour_data() {
    QTest::addColumn<TColor>("brush"); // 0x00BBGGRR
    QTest::addColumn<QRgb>("pixel");   // 0xRRGGBB

    QTest::newRow("white") << clWhite << 0xFFFFFFu;
    QTest::newRow("black") << clBlack << 0x000000u;
    QTest::newRow("red") << TColor(0x0000FF) << 0xFF0000u;
    QTest::newRow("blue") << TColor(0xFF0000) << 0x0000FFu;
    // The two colour types order their channels oppositely: 0x123456 holds blue 0x12, green 0x34
    // and red 0x56, which makes the pixel 0x563412.
    QTest::newRow("mixed") << TColor(0x123456) << 0x563412u;
}

void TestGraphics::fillRectUsesTheBrushColour() {
    QFETCH(TColor, brush);
    QFETCH(QRgb, pixel);

    // The grey differs from every expected colour, so a fill that did nothing would fail in each
    // row.
    QImage picture = Target(4, 4, 0x808080);
    TCanvas canvas(picture);
    canvas.Brush.Color = brush;
    canvas.FillRect({0, 0, 4, 4});

    QCOMPARE(picture.pixel(3, 3) & 0xFFFFFF, pixel);
}

void TestGraphics::frameRectDrawsTheInsideBorder_data() {
    QTest::addColumn<QRect>("rect");  // Left, Top, Right, Bottom as given to FrameRect
    QTest::addColumn<QRect>("outer"); // the border's pixels: this less `inner`
    QTest::addColumn<QRect>("inner");

    // The outer 5 x 4 pixels less the inner 3 x 2 leave a border of 14, one pixel wide and wholly
    // inside the given edges.
    QTest::newRow("inside") << QRect(QPoint(1, 1), QPoint(6, 5)) << QRect(1, 1, 5, 4)
                            << QRect(2, 2, 3, 2);
    // At this size the border is the whole rectangle, so nothing is left inside it.
    QTest::newRow("two by two") << QRect(QPoint(2, 2), QPoint(4, 4)) << QRect(2, 2, 2, 2)
                                << QRect();
    QTest::newRow("one pixel") << QRect(QPoint(2, 2), QPoint(3, 3)) << QRect(2, 2, 1, 1) << QRect();
    QTest::newRow("empty") << QRect(QPoint(2, 2), QPoint(2, 5)) << QRect() << QRect();
    // The sides beyond the picture are not drawn; those inside are.
    QTest::newRow("beyond the left and top")
        << QRect(QPoint(-2, -2), QPoint(5, 4)) << QRect(0, 0, 5, 4) << QRect(0, 0, 4, 3);
    // All four sides lie outside the picture, so no pixel may change even though the rectangle
    // covers the whole of it.
    QTest::newRow("beyond every edge")
        << QRect(QPoint(-3, -3), QPoint(20, 20)) << QRect() << QRect();
}

void TestGraphics::frameRectDrawsTheInsideBorder() {
    QFETCH(QRect, rect);
    QFETCH(QRect, outer);
    QFETCH(QRect, inner);

    QImage picture = Target(8, 6, 0x000000);
    RecordedChanges reported;
    TCanvas canvas(picture, &reported);
    canvas.Brush.Color = clWhite;
    canvas.FrameRect({rect.left(), rect.top(), rect.right(), rect.bottom()});

    const QRegion border = QRegion(outer) - QRegion(inner);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool drawn = (picture.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
            // Every pixel is checked both ways, so a missing border pixel fails as surely as a
            // stray one inside or outside.
            QVERIFY2(drawn == border.contains(QPoint(x, y)),
                     qPrintable(QString("at (%1, %2)").arg(x).arg(y)));
        }
    }
    // The report may reach past the border, and when no border is visible any report, or none, is
    // accepted.
    QVERIFY(reported.Region().contains(border.boundingRect()) || border.isEmpty());
}

void TestGraphics::resourceNamesIgnoreCase_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");

    // The three spellings of one name must give the same picture size.
    QTest::newRow("Left") << "Left" << QSize(41, 24);
    QTest::newRow("LEFT") << "LEFT" << QSize(41, 24);
    QTest::newRow("left") << "left" << QSize(41, 24);
    QTest::newRow("Up") << "Up" << QSize(24, 41);
    QTest::newRow("or1") << "or1" << QSize(7, 23);
    QTest::newRow("Or8") << "Or8" << QSize(17, 23);
}

void TestGraphics::resourceNamesIgnoreCase() {
    QFETCH(QString, name);
    QFETCH(QSize, size);

    TBitmap bitmap;
    bitmap.LoadFromResourceName(name.toStdString());
    QCOMPARE(QSize(bitmap.Width(), bitmap.Height()), size);
}

void TestGraphics::missingResourceIsNamed() {
    TBitmap bitmap;
    try {
        bitmap.LoadFromResourceName("Or10");
        // Reached only if the load returns normally. An exception of another type is not caught
        // below and fails the test as well.
        QFAIL("a bitmap that is not in the program loaded");
    } catch (const EResNotFound& error) {
        QVERIFY2(error.Message().find("Or10") != std::string::npos, error.what());
    }
}

void TestGraphics::malformedBytesAreRejected_data() {
    QTest::addColumn<QByteArray>("bytes");

    // A valid file of 54 header bytes and four rows of 12, 102 bytes in all. The damaged copies
    // each change a single header field or cut the end off, so a rejection can be traced to that
    // one fault.
    const QByteArray good = MakeBmp(4, 4, 24, {}, std::vector<QRgb>(16, 0x123456));
    QByteArray wrongMagic = good;
    wrongMagic[0] = 'X';
    QByteArray absurdWidth = good;
    PutLe(absurdWidth, 18, 1000000, 4);
    QByteArray absurdHeight = good;
    // The largest positive value a signed 32-bit height can hold, so size arithmetic done in 32
    // bits would overflow.
    PutLe(absurdHeight, 22, 0x7FFFFFFF, 4);
    QByteArray zeroWidth = good;
    PutLe(zeroWidth, 18, 0, 4);
    QByteArray badDepth = good;
    PutLe(badDepth, 28, 7, 2);
    QByteArray compressed = good;
    // Offset 30 is the compression field, where 1 means run-length encoding.
    PutLe(compressed, 30, 1, 4);
    QByteArray pixelsInHeader = good;
    // Offset 10 says where the pixels start, and 20 lies inside the 54 bytes of headers.
    PutLe(pixelsInHeader, 10, 20, 4);

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated file header") << good.left(10);
    // The 14-byte file header is whole here, but only 16 of the info header's 40 bytes follow.
    QTest::newRow("truncated info header") << good.left(30);
    QTest::newRow("wrong magic") << wrongMagic;
    QTest::newRow("absurd width") << absurdWidth;
    QTest::newRow("absurd height") << absurdHeight;
    QTest::newRow("zero width") << zeroWidth;
    QTest::newRow("unknown bit depth") << badDepth;
    QTest::newRow("compressed pixels") << compressed;
    QTest::newRow("pixels said to start in the header") << pixelsInHeader;
    // Both headers are whole and two of the four 12-byte rows are present, so only a check of the
    // pixel data's length can reject it.
    QTest::newRow("cut-off pixel array") << good.left(54 + 12 * 2);
    QTest::newRow("no pixels at all") << good.left(54);
}

void TestGraphics::malformedBytesAreRejected() {
    QFETCH(QByteArray, bytes);

    TBitmap bitmap;
    try {
        bitmap.LoadFromBytes("broken.bmp", std::string_view(bytes.constData(), bytes.size()));
        QFAIL("malformed bytes loaded as a bitmap");
    } catch (const EInvalidGraphic& error) {
        // The message must carry the name passed to the loader, so that a user of the loader can
        // tell which bitmap was refused.
        QVERIFY2(error.Message().find("broken.bmp") != std::string::npos, error.what());
    }
}

QTEST_MAIN(TestGraphics)
#include "test_graphics.moc"
