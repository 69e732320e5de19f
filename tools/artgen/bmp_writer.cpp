// SPDX-License-Identifier: MIT
// Encodes a picture as an uncompressed Windows .bmp file: file header, info header, colour table
// and pixel rows.
#include "bmp_writer.h"

#include <cstdint>
#include <stdexcept>

namespace artgen {

namespace {

// Builds a whole .bmp file in memory from a picture and a bit depth. EncodeBmp first checks the
// colour table, then packs the rows, because the headers written before them need their byte
// count. The file header, info header, colour table and rows are then appended in that order, and
// the stored pixel offset relies on it. Numbers of more than one byte go through the little-endian
// helpers.
constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;

void AppendLe16(QByteArray& out, std::uint16_t value) {
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void AppendLe32(QByteArray& out, std::uint32_t value) {
    AppendLe16(out, std::uint16_t(value & 0xFFFF));
    AppendLe16(out, std::uint16_t(value >> 16));
}

// A depth of 4 gives 16 entries and 8 gives 256; 24-bit pixels carry their own colours, so they
// have none.
int ColourTableEntries(int bitsPerPixel) {
    return bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0;
}

void RequireMatchingTable(const QImage& image, int bitsPerPixel) {
    if (bitsPerPixel == 24) {
        return;
    }
    // The table must be full even if the picture uses fewer colours, because the offset, the
    // header and the table loop all take their count from the bit depth.
    if (image.format() != QImage::Format_Indexed8 ||
        image.colorCount() != ColourTableEntries(bitsPerPixel)) {
        throw std::invalid_argument("indexed picture does not match its bit depth");
    }
}

QByteArray PackIndexedRow(const QImage& image, int y, int bitsPerPixel) {
    QByteArray row;
    const uchar* indices = image.constScanLine(y);
    const int perByte = 8 / bitsPerPixel;
    for (int x = 0; x < image.width(); x += perByte) {
        uchar packed = 0;
        for (int i = 0; i < perByte; ++i) {
            const uchar index = x + i < image.width() ? indices[x + i] : 0;
            // The leftmost pixel ends up in the highest bits: 4-bit indices 3 and 10 make 0x3A.
            // Each index must fit the depth, or its extra bits would mix with its neighbour's.
            // Past the right edge zeros fill the byte, so 5 pixels at 4 bits take 3 bytes.
            packed = uchar(packed << bitsPerPixel) | index;
        }
        row.append(char(packed));
    }
    return row;
}

QByteArray PackTrueColourRow(const QImage& image, int y) {
    QByteArray row;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, y);
        // The format stores blue first, the reverse of the usual red, green, blue.
        row.append(char(qBlue(pixel)));
        row.append(char(qGreen(pixel)));
        row.append(char(qRed(pixel)));
    }
    return row;
}

QByteArray PackRowsBottomUp(const QImage& image, int bitsPerPixel) {
    QByteArray rows;
    // The positive height in the info header tells readers that the bottom row comes first.
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row = bitsPerPixel == 24 ? PackTrueColourRow(image, y)
                                            : PackIndexedRow(image, y, bitsPerPixel);
        // Rows must fill whole 4-byte units: three 24-bit pixels take 9 bytes and are padded to
        // 12.
        while (row.size() % 4 != 0) {
            row.append('\0');
        }
        rows.append(row);
    }
    return rows;
}

// A 40-byte BITMAPINFOHEADER, uncompressed, with biClrUsed set to the colour table written
// after it.
void AppendInfoHeader(QByteArray& out, const QImage& image, int bitsPerPixel,
                      std::uint32_t pixelBytes) {
    constexpr std::uint32_t Uncompressed = 0;
    AppendLe32(out, InfoHeaderSize);
    AppendLe32(out, std::uint32_t(image.width()));
    AppendLe32(out, std::uint32_t(image.height()));
    AppendLe16(out, 1); // planes
    AppendLe16(out, std::uint16_t(bitsPerPixel));
    AppendLe32(out, Uncompressed);
    AppendLe32(out, pixelBytes);
    AppendLe32(out, 0); // horizontal resolution: unspecified
    AppendLe32(out, 0); // vertical resolution: unspecified
    AppendLe32(out, std::uint32_t(ColourTableEntries(bitsPerPixel)));
    AppendLe32(out, 0); // all colours are important
}

void AppendColourTable(QByteArray& out, const QImage& image, int bitsPerPixel) {
    for (int i = 0; i < ColourTableEntries(bitsPerPixel); ++i) {
        const QRgb colour = image.color(i);
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        // Each entry takes four bytes, the last one reserved as zero, which is why the pixel
        // offset counts 4 per colour.
        out.append('\0');
    }
}

} // namespace

QByteArray EncodeBmp(const QImage& image, int bitsPerPixel) {
    RequireMatchingTable(image, bitsPerPixel);
    const QByteArray pixels = PackRowsBottomUp(image, bitsPerPixel);
    // The offset is 54 for a 24-bit picture, 62 for 1 bit and 14 + 40 + 1024 = 1078 for 8 bits.
    const std::uint32_t pixelOffset =
        FileHeaderSize + InfoHeaderSize + 4 * std::uint32_t(ColourTableEntries(bitsPerPixel));

    QByteArray file("BM");
    // This is the size of the whole file: a 2 x 2 picture at 24 bits has two 8-byte rows, so 54 +
    // 16 = 70.
    AppendLe32(file, pixelOffset + std::uint32_t(pixels.size()));
    AppendLe32(file, 0); // two reserved words
    AppendLe32(file, pixelOffset);
    AppendInfoHeader(file, image, bitsPerPixel, std::uint32_t(pixels.size()));
    AppendColourTable(file, image, bitsPerPixel);
    file.append(pixels);
    return file;
}

} // namespace artgen
