// SPDX-License-Identifier: MIT
// Writes the header, colour table and pixel rows of device-independent bitmaps.
#include "dib.h"

#include <stdexcept>

namespace artgen {

void appendLe16(QByteArray& out, std::uint16_t value) {
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void appendLe32(QByteArray& out, std::uint32_t value) {
    appendLe16(out, std::uint16_t(value & 0xFFFF));
    appendLe16(out, std::uint16_t(value >> 16));
}

int colourTableEntries(int bitsPerPixel) {
    return bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0;
}

static void requireMatchingTable(const QImage& image, int bitsPerPixel) {
    if (bitsPerPixel == 24) {
        return;
    }
    if (image.format() != QImage::Format_Indexed8 ||
        image.colorCount() != colourTableEntries(bitsPerPixel)) {
        throw std::invalid_argument("indexed picture does not match its bit depth");
    }
}

static QByteArray packIndexedRow(const QImage& image, int y, int bitsPerPixel) {
    QByteArray row;
    const uchar* indices = image.constScanLine(y);
    const int perByte = 8 / bitsPerPixel;
    for (int x = 0; x < image.width(); x += perByte) {
        uchar packed = 0;
        for (int i = 0; i < perByte; ++i) {
            const uchar index = x + i < image.width() ? indices[x + i] : 0;
            packed = uchar(packed << bitsPerPixel) | index;
        }
        row.append(char(packed));
    }
    return row;
}

static QByteArray packTrueColourRow(const QImage& image, int y) {
    QByteArray row;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, y);
        row.append(char(qBlue(pixel)));
        row.append(char(qGreen(pixel)));
        row.append(char(qRed(pixel)));
    }
    return row;
}

QByteArray packRowsBottomUp(const QImage& image, int bitsPerPixel) {
    requireMatchingTable(image, bitsPerPixel);
    QByteArray rows;
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row = bitsPerPixel == 24 ? packTrueColourRow(image, y)
                                            : packIndexedRow(image, y, bitsPerPixel);
        while (row.size() % 4 != 0) {
            row.append('\0');
        }
        rows.append(row);
    }
    return rows;
}

void appendInfoHeader(QByteArray& out, const QImage& image, int bitsPerPixel, int storedHeight,
                      std::uint32_t pixelBytes) {
    constexpr std::uint32_t infoHeaderSize = 40;
    constexpr std::uint32_t uncompressed = 0;
    appendLe32(out, infoHeaderSize);
    appendLe32(out, std::uint32_t(image.width()));
    appendLe32(out, std::uint32_t(storedHeight));
    appendLe16(out, 1); // planes
    appendLe16(out, std::uint16_t(bitsPerPixel));
    appendLe32(out, uncompressed);
    appendLe32(out, pixelBytes);
    appendLe32(out, 0); // horizontal resolution: unspecified
    appendLe32(out, 0); // vertical resolution: unspecified
    appendLe32(out, std::uint32_t(colourTableEntries(bitsPerPixel)));
    appendLe32(out, 0); // all colours are important
}

void appendColourTable(QByteArray& out, const QImage& image, int bitsPerPixel) {
    requireMatchingTable(image, bitsPerPixel);
    for (int i = 0; i < colourTableEntries(bitsPerPixel); ++i) {
        const QRgb colour = image.color(i);
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append('\0');
    }
}

} // namespace artgen
