// SPDX-License-Identifier: MIT
// Writes the header, colour table and pixel rows of device-independent bitmaps.
#include "dib.h"

#include <stdexcept>

namespace artgen {

// Appends the parts of a device-independent bitmap to byte arrays, leaving the caller to join them
// and to add any file header. A reader expects the info header, then the colour table, then the
// rows, so the calls that append to one array should come in that order. The row and table
// functions each check the picture themselves and throw on a mismatch; the header function does
// not check. The same bit depth has to be passed to all three.
void AppendLe16(QByteArray& out, std::uint16_t value) {
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void AppendLe32(QByteArray& out, std::uint32_t value) {
    // The low half goes first, so 0x12345678 is written as 78 56 34 12.
    AppendLe16(out, std::uint16_t(value & 0xFFFF));
    AppendLe16(out, std::uint16_t(value >> 16));
}

int ColourTableEntries(int bitsPerPixel) {
    return bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0;
}

namespace {

void RequireMatchingTable(const QImage& image, int bitsPerPixel) {
    if (bitsPerPixel == 24) {
        return;
    }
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
            // Shifting before adding puts the leftmost pixel in the top bits. Ten 1-bit pixels
            // take two bytes, and the last six bits of the second are zero.
            packed = uchar(packed << bitsPerPixel) | index;
        }
        row.append(char(packed));
    }
    return row;
}

QByteArray PackTrueColourRow(const QImage& image, int y) {
    QByteArray row;
    for (int x = 0; x < image.width(); ++x) {
        // Reading through pixel() yields a colour whatever the picture's format, so no conversion
        // is needed first.
        const QRgb pixel = image.pixel(x, y);
        row.append(char(qBlue(pixel)));
        row.append(char(qGreen(pixel)));
        row.append(char(qRed(pixel)));
    }
    return row;
}

} // namespace

QByteArray PackRowsBottomUp(const QImage& image, int bitsPerPixel) {
    // Checking first means the row packer reads one byte per index only from Format_Indexed8
    // pictures.
    RequireMatchingTable(image, bitsPerPixel);
    QByteArray rows;
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row = bitsPerPixel == 24 ? PackTrueColourRow(image, y)
                                            : PackIndexedRow(image, y, bitsPerPixel);
        // Padding is counted in the row's own bytes: 32 one-bit pixels fill 4 bytes and need none,
        // while 33 take 5 and grow to 8.
        while (row.size() % 4 != 0) {
            row.append('\0');
        }
        rows.append(row);
    }
    return rows;
}

void AppendInfoHeader(QByteArray& out, const QImage& image, int bitsPerPixel, int storedHeight,
                      std::uint32_t pixelBytes) {
    constexpr std::uint32_t InfoHeaderSize = 40;
    constexpr std::uint32_t Uncompressed = 0;
    AppendLe32(out, InfoHeaderSize);
    AppendLe32(out, std::uint32_t(image.width()));
    // Only the width comes from the picture. For an icon with 32 colour rows and a mask of the
    // same height the caller passes 64; for a plain bitmap, the picture's own height.
    AppendLe32(out, std::uint32_t(storedHeight));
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
    // The check comes before the first append, so a mismatch leaves the output unchanged. At 24
    // bits the loop runs zero times and nothing is added.
    RequireMatchingTable(image, bitsPerPixel);
    for (int i = 0; i < ColourTableEntries(bitsPerPixel); ++i) {
        const QRgb colour = image.color(i);
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append('\0');
    }
}

} // namespace artgen
