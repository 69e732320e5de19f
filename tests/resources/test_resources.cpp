// SPDX-License-Identifier: MIT
// Checks the bitmaps and the icon embedded in the game against what the drawing code assumes.
#include "dib_reader.h"
#include "puzzle/board.h"

#include <QFile>
#include <QImage>
#include <QtTest>

#include <array>
#include <functional>

namespace {

// A resource that does not open gives an empty Bitmap. bitmapLayout reports it through HasMagic,
// and Index on it answers -1 for any coordinates.
Bitmap LoadBitmap(const QString& name) {
    QFile file(":/bitmaps/" + name + ".bmp");
    return file.open(QIODevice::ReadOnly) ? ReadBitmap(file.readAll()) : Bitmap{};
}

// Builds 8 * 8 * 4 = 256 colours with blue changing fastest, so levels r, g and b land at index
// 32r + 4g + b. Index 0 is black and index 255 is white.
QList<QRgb> LevelPalette() {
    const std::array redGreen{0, 32, 64, 96, 128, 160, 192, 255};
    const std::array blue{0, 64, 128, 255};
    QList<QRgb> palette;
    for (const int r : redGreen) {
        for (const int g : redGreen) {
            for (const int b : blue) {
                palette.append(qRgb(r, g, b));
            }
        }
    }
    return palette;
}

// A palette index to compare with Index() on the 8-bit pictures, not a grey level. It holds
// because levelPaletteShared pins the order of the table; WhiteRgb is the counterpart for
// Colour().
constexpr int White = 255;
const QRgb WhiteRgb = qRgb(255, 255, 255);
const QRgb BlackRgb = qRgb(0, 0, 0);

// The callback turns a counter into a point, so one loop can walk a row or a column of the digit.
// A count of 0 gives false.
bool AnyWhite(const Bitmap& digit, const std::function<QPoint(int)>& at, int count) {
    for (int i = 0; i < count; ++i) {
        const QPoint p = at(i);
        if (digit.Colour(p.x(), p.y()) == WhiteRgb) {
            return true;
        }
    }
    return false;
}

// The last column of a background row that is not white, looking left from the frame.
int LastShadedColumn(const Bitmap& background, int row) {
    // The frame is 20 pixels wide, so Width - 21 is the last column inside it: 399 in a picture of
    // 420. The scan stops at 20, the first column inside the left frame, and -1 means that the
    // whole stretch is white.
    for (int x = background.Info.Width - 21; x >= 20; --x) {
        if (background.Index(x, row) != White) {
            return x;
        }
    }
    return -1;
}

// The same scan as LastShadedColumn, turned to run up a column from the bottom frame.
int LastShadedRow(const Bitmap& background, int column) {
    for (int y = background.Info.Height - 21; y >= 20; --y) {
        if (background.Index(column, y) != White) {
            return y;
        }
    }
    return -1;
}

} // namespace

// Qt Test runs the private slots by name. A slot ending in _data fills the rows for the slot of
// the same name without the ending, which then runs once for each row.
class TestResources : public QObject {
    Q_OBJECT

private slots:
    void bitmapLayout_data();
    void bitmapLayout();
    void levelPaletteShared_data();
    void levelPaletteShared();
    void digitFillsItsBox_data();
    void digitFillsItsBox();
    void arrowStandsOnWhite_data();
    void arrowStandsOnWhite();
    void arrowsAreOnePicture();
    void leftArrowPointsLeft();
    void buttonIsDarkAndLitFromTopLeft();
    void backgroundFrameAndWhiteField();
    void backgroundShadowBand();
    void aboutIsWhiteOnBlack();
    void mainIconIsSixteenColoursOpaqueOrClear();
};

void TestResources::bitmapLayout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bitCount");

    QTest::newRow("LEFT") << "LEFT" << 41 << 24 << 8;
    QTest::newRow("RIGHT") << "RIGHT" << 41 << 24 << 8;
    QTest::newRow("UP") << "UP" << 24 << 41 << 8;
    QTest::newRow("DOWN") << "DOWN" << 24 << 41 << 8;
    QTest::newRow("BUTTON") << "BUTTON" << 40 << 40 << 8;
    // Indexed by the digit itself, so the order matters: 7 is the width of the digit 1.
    const std::array digitWidths{15, 7, 15, 16, 15, 16, 16, 16, 17, 16};
    for (int digit = 0; digit <= 9; ++digit) {
        const QString name = QString("OR%1").arg(digit);
        QTest::newRow(qPrintable(name)) << name << digitWidths[std::size_t(digit)] << 23 << 1;
    }
    // Square, holding the largest board of tiles with both its arrows (41 long, 10 from the
    // board) and 39 pixels round them: 420 with six tiles.
    const int background = MaxBoardSize * 40 + 2 * (41 + 10 + 39);
    QTest::newRow("BACKGROUND") << "BACKGROUND" << background << background << 8;
    // At 24 bits a pixel there is no colour table, so the pixels are expected right after the
    // headers, at byte 54.
    QTest::newRow("ABOUT") << "ABOUT" << 236 << 200 << 24;
}

void TestResources::bitmapLayout() {
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bitCount);

    const Bitmap bitmap = LoadBitmap(name);
    // QVERIFY2 leaves the function when it fails, so a missing resource is named here and not as a
    // wrong size further down.
    QVERIFY2(bitmap.HasMagic(), "missing or not a bitmap");
    QCOMPARE(qsizetype(bitmap.DeclaredFileSize), bitmap.Bytes.size());
    QCOMPARE(bitmap.Info.Size, 40u);
    QCOMPARE(bitmap.Info.Width, width);
    QCOMPARE(bitmap.Info.Height, height); // positive: rows stored bottom-up
    QCOMPARE(bitmap.Info.Planes, 1);
    QCOMPARE(bitmap.Info.BitCount, bitCount);
    QCOMPARE(bitmap.Info.Compression, 0u);
    // A full table has one entry for each index value: 256 at 8 bits, 2 at 1 bit, none at 24. The
    // pixels then start at byte 1078, 62 or 54.
    const int fullTable = bitCount <= 8 ? 1 << bitCount : 0;
    QCOMPARE(int(bitmap.Info.ColoursUsed), fullTable);
    QCOMPARE(qsizetype(bitmap.PixelOffset), 14 + 40 + 4 * fullTable);
    // Neither missing nor trailing bytes pass. LEFT has rows of 41 bytes padded to 44, so it must
    // be 1078 + 44 * 24 = 2134 bytes long. Without this check a cut-off picture would read as
    // index 0 where its pixels are missing.
    QCOMPARE(bitmap.Bytes.size(), bitmap.PixelOffset + bitmap.RowStride() * height);
}

void TestResources::levelPaletteShared_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"LEFT", "RIGHT", "UP", "DOWN", "BUTTON", "BACKGROUND"}) {
        // Qt Test stores a const char* as a QString, which is what the column asks for.
        QTest::newRow(name) << name;
    }
}

// The lists must agree in length and order, so that an index means the same colour in all six
// pictures.
void TestResources::levelPaletteShared() {
    QFETCH(QString, name);
    const Bitmap bitmap = LoadBitmap(name);
    QCOMPARE(bitmap.ColourTable, LevelPalette());
}

void TestResources::digitFillsItsBox_data() {
    QTest::addColumn<int>("digit");
    for (int digit = 0; digit <= 9; ++digit) {
        QTest::newRow(qPrintable(QString::number(digit))) << digit;
    }
}

void TestResources::digitFillsItsBox() {
    QFETCH(int, digit);
    const Bitmap bitmap = LoadBitmap(QString("OR%1").arg(digit));
    // Black must come first: the count of white pixels below adds up indices and relies on white
    // being 1.
    QCOMPARE(bitmap.ColourTable, QList<QRgb>({BlackRgb, WhiteRgb}));
    const int w = bitmap.Info.Width;
    const int h = bitmap.Info.Height;
    // Each of the four edges needs a white pixel, which proves that the box is tight round the
    // digit with no empty row or column at its sides.
    QVERIFY2(AnyWhite(
                 bitmap, [](int x) { return QPoint(x, 0); }, w),
             "top edge");
    QVERIFY2(AnyWhite(
                 bitmap, [h](int x) { return QPoint(x, h - 1); }, w),
             "bottom edge");
    QVERIFY2(AnyWhite(
                 bitmap, [](int y) { return QPoint(0, y); }, h),
             "left edge");
    QVERIFY2(AnyWhite(
                 bitmap, [w](int y) { return QPoint(w - 1, y); }, h),
             "right edge");
    int whitePixels = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            whitePixels += bitmap.Index(x, y);
        }
    }
    // Integer arithmetic: a box of 15 x 23 has 345 pixels, 345 * 3 / 4 gives 258, and 257 white
    // ones still pass.
    QVERIFY2(whitePixels < w * h * 3 / 4, "a digit needs black around its strokes");
}

void TestResources::arrowStandsOnWhite_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"LEFT", "RIGHT", "UP", "DOWN"}) {
        QTest::newRow(name) << name;
    }
}

void TestResources::arrowStandsOnWhite() {
    QFETCH(QString, name);
    const Bitmap arrow = LoadBitmap(name);
    const int w = arrow.Info.Width;
    const int h = arrow.Info.Height;
    QCOMPARE(arrow.Index(0, 0), White);
    QCOMPARE(arrow.Index(w - 1, 0), White);
    QCOMPARE(arrow.Index(0, h - 1), White);
    QCOMPARE(arrow.Index(w - 1, h - 1), White);
    // A single condition covers the four edges, so a corner is counted once. A picture of 41 x 24
    // has 2 * (41 + 24) - 4 = 126 border pixels, of which at least 95 must be white.
    int border = 0;
    int whiteBorder = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                ++border;
                whiteBorder += arrow.Index(x, y) == White;
            }
        }
    }
    QVERIFY2(whiteBorder * 4 >= border * 3, "most of the border must be white");
}

// Takes LEFT as the model and derives the other three from it: RIGHT is its mirror image, UP its
// quarter turn and DOWN the turned picture upside down. This ties the four together but does not
// say which way they point; leftArrowPointsLeft settles that.
void TestResources::arrowsAreOnePicture() {
    const Bitmap left = LoadBitmap("LEFT");
    const Bitmap right = LoadBitmap("RIGHT");
    const Bitmap up = LoadBitmap("UP");
    const Bitmap down = LoadBitmap("DOWN");
    const int w = left.Info.Width;
    const int h = left.Info.Height;
    // The sides swap with the turn. Checked before the loop, since a coordinate outside a picture
    // would only show up as index -1.
    QCOMPARE(up.Info.Width, h);
    QCOMPARE(up.Info.Height, w);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int pixel = left.Index(x, y);
            QCOMPARE(right.Index(w - 1 - x, y), pixel);
            // A quarter turn clockwise takes the left column to the top row.
            QCOMPARE(up.Index(h - 1 - y, x), pixel);
            // For the top-left pixel of LEFT, at 0,0, this looks at 23,40 in DOWN, its
            // bottom-right corner.
            QCOMPARE(down.Index(h - 1 - y, w - 1 - x), pixel);
        }
    }
}

// Counts the pixels that are not white in three columns of the 41: 4 near the tip, 16 in the head
// and 32 in the shaft. A picture pointing right would have its shaft near column 4 and fail.
void TestResources::leftArrowPointsLeft() {
    const Bitmap left = LoadBitmap("LEFT");
    const auto drawnInColumn = [&left](int x) {
        int drawn = 0;
        for (int y = 0; y < left.Info.Height; ++y) {
            drawn += left.Index(x, y) != White;
        }
        return drawn;
    };
    // The head widens away from its tip, then the shaft is narrower than the head.
    QVERIFY(drawnInColumn(4) < drawnInColumn(16));
    QVERIFY(drawnInColumn(32) < drawnInColumn(16));
    QVERIFY(drawnInColumn(32) > 0);
}

void TestResources::buttonIsDarkAndLitFromTopLeft() {
    const Bitmap button = LoadBitmap("BUTTON");
    const int size = button.Info.Width;
    // Mean grey of a square, rounded down. A square of 40 x 40 sums to at most 408000, well within
    // an int.
    const auto meanGrey = [&button](int x0, int y0, int extent) {
        int sum = 0;
        for (int y = y0; y < y0 + extent; ++y) {
            for (int x = x0; x < x0 + extent; ++x) {
                sum += qGray(button.Colour(x, y));
            }
        }
        return sum / (extent * extent);
    };
    // Half the side, which is the extent of one quarter of the picture: 20 of 40.
    const int quarter = size / 2;
    QVERIFY(meanGrey(0, 0, quarter) > meanGrey(quarter, quarter, quarter));
    QVERIFY2(meanGrey(0, 0, size) < 96, "white digits must stand out");
    QVERIFY2(qGray(button.Colour(size - 1, size - 1)) < 32, "the far corner is nearly black");
}

void TestResources::backgroundFrameAndWhiteField() {
    const Bitmap background = LoadBitmap("BACKGROUND");
    const int size = background.Info.Width;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The frame is the outer 20 pixels on each side. The field starts at 27 on the left
            // and top, which leaves pixels 20 to 26 there to backgroundShadowBand; on the right
            // and bottom it reaches the frame.
            const bool frame = x < 20 || y < 20 || x >= size - 20 || y >= size - 20;
            const bool field = x >= 27 && y >= 27 && x < size - 20 && y < size - 20;
            const QRgb colour = background.Colour(x, y);
            if (frame) {
                // Dark green here means green not below red and a grey value under 128, so plain
                // black passes too.
                QVERIFY2(qGreen(colour) >= qRed(colour) && qGray(colour) < 128,
                         qPrintable(QString("frame at %1,%2 is not dark green").arg(x).arg(y)));
            } else if (field) {
                QVERIFY2(colour == WhiteRgb,
                         qPrintable(QString("field at %1,%2 is not white").arg(x).arg(y)));
            }
        }
    }
}

void TestResources::backgroundShadowBand() {
    const Bitmap background = LoadBitmap("BACKGROUND");
    const QRgb darkGrey = qRgb(64, 64, 64);
    // Pixel 20 is the first one inside the frame, and 200 along the other axis is far from the
    // corners, where the cuts are.
    QCOMPARE(background.Colour(200, 20), darkGrey);
    QCOMPARE(background.Colour(20, 200), darkGrey);
    // Depth ends at 5 because each step also reads the next pixel; the last pair is 25 and 26, the
    // end of the seven-pixel band. The band may only stay equal or grow lighter away from the
    // frame.
    for (int depth = 0; depth + 1 < 7; ++depth) {
        QVERIFY(qGray(background.Colour(200, 20 + depth)) <=
                qGray(background.Colour(200, 21 + depth)));
        QCOMPARE(background.Colour(20 + depth, 200), background.Colour(200, 20 + depth));
    }
    const QRgb palest = background.Colour(200, 26);
    QVERIFY(qBlue(palest) > qRed(palest) && palest != WhiteRgb);
    // Both strips end in a 45-degree cut near the far corners.
    QCOMPARE(std::abs(LastShadedColumn(background, 20) - LastShadedColumn(background, 26)), 6);
    // Rows 20 and 26 are six apart, and a 45-degree cut moves one pixel for each row, hence 6. The
    // absolute value accepts a cut leaning either way.
    QCOMPARE(std::abs(LastShadedRow(background, 20) - LastShadedRow(background, 26)), 6);
}

void TestResources::aboutIsWhiteOnBlack() {
    const Bitmap about = LoadBitmap("ABOUT");
    int black = 0;
    int whitePixels = 0;
    int whiteInTitle = 0;
    for (int y = 0; y < about.Info.Height; ++y) {
        for (int x = 0; x < about.Info.Width; ++x) {
            const QRgb colour = about.Colour(x, y);
            QVERIFY(qRed(colour) == qGreen(colour) && qGreen(colour) == qBlue(colour));
            black += colour == BlackRgb;
            whitePixels += colour == WhiteRgb;
            whiteInTitle += y < 50 && colour == WhiteRgb;
        }
    }
    const int all = about.Info.Width * about.Info.Height;
    // Multiplying both sides avoids a rounded division. Of 236 * 200 = 47200 pixels at least 44840
    // must be pure black or white, which leaves room for smoothed edges.
    QVERIFY2((black + whitePixels) * 100 >= all * 95, "only a few grey pixels");
    QVERIFY(black > whitePixels);
    // More than a twentieth of the top 50 rows must be white: at least 591 of 11800 pixels.
    QVERIFY2(whiteInTitle * 20 > 236 * 50, "the title fills the top");
}

void TestResources::mainIconIsSixteenColoursOpaqueOrClear() {
    const QImage icon(":/icons/MAINICON.png", "PNG");
    // An image that fails to load is 0 x 0 and stops here.
    QCOMPARE(icon.size(), QSize(32, 32));
    // qRgb gives these alpha 255, and contains() compares alpha as well, so the lookup below is
    // made for opaque pixels only.
    const QList<QRgb> sixteen{
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    int transparent = 0;
    int opaque = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb pixel = icon.pixel(x, y);
            transparent += qAlpha(pixel) == 0;
            if (qAlpha(pixel) == 255) {
                ++opaque;
                QVERIFY2(sixteen.contains(pixel),
                         qPrintable(QString("pixel %1,%2 is #%3").arg(x).arg(y).arg(pixel, 8, 16)));
            }
        }
    }
    // The two counts add up to all 1024 pixels only when none is partly transparent.
    QCOMPARE(transparent + opaque, 32 * 32);
    QVERIFY(transparent > 0);
    QVERIFY(opaque > 32 * 32 / 3);
}

// Supplies a main() that creates a TestResources and runs its slots. The moc output is included
// after it because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TestResources)
#include "test_resources.moc"
