// SPDX-License-Identifier: MIT
// Decoding of uncompressed device-independent bitmaps into 32-bit pixels.
#include "platform/dib.h"

#include "platform/graphic_bytes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t InfoHeader = 40;
// Far beyond any picture of the game; keeps a hostile header from asking for gigabytes.
constexpr std::int64_t MaxEdge = 4096;
constexpr std::uint32_t Uncompressed = 0;

using Table = std::array<QRgb, 256>;

// Pixel number `x` of a row of `bits`-bit indices, the leftmost in the high bits of a byte.
unsigned IndexAt(const unsigned char* row, int x, unsigned bits) {
    const unsigned perByte = 8 / bits;
    const unsigned shift = 8 - bits * (1 + static_cast<unsigned>(x) % perByte);
    return (row[static_cast<unsigned>(x) / perByte] >> shift) & ((1u << bits) - 1);
}

void DecodeRow(const unsigned char* from, QRgb* to, int width, unsigned bits, const Table& table) {
    switch (bits) {
    case 24:
        for (int x = 0; x < width; ++x, from += 3) {
            to[x] = qRgb(from[2], from[1], from[0]);
        }
        break;
    case 32:
        // Without a colour mask the fourth byte is unused, as Qt's reader has it.
        for (int x = 0; x < width; ++x, from += 4) {
            to[x] = qRgb(from[2], from[1], from[0]);
        }
        break;
    case 8:
        for (int x = 0; x < width; ++x) {
            to[x] = table[from[x]];
        }
        break;
    default:
        for (int x = 0; x < width; ++x) {
            to[x] = table[IndexAt(from, x, bits)];
        }
        break;
    }
}

} // namespace

QImage DecodeDib(std::string_view origin, std::string_view dib, std::size_t pixelsAt,
                 DibRows rows) {
    if (dib.size() < InfoHeader) {
        InvalidGraphic(origin, "не точечный рисунок");
    }
    const std::uint32_t headerSize = LittleEndian(dib, 0, 4);
    const auto width = static_cast<std::int32_t>(LittleEndian(dib, 4, 4));
    std::int64_t height = static_cast<std::int32_t>(LittleEndian(dib, 8, 4));
    const std::uint32_t bits = LittleEndian(dib, 14, 2);
    const std::uint32_t compression = LittleEndian(dib, 16, 4);
    const std::uint32_t colours = LittleEndian(dib, 32, 4);
    if (headerSize < InfoHeader || headerSize > dib.size()) {
        InvalidGraphic(origin, "не точечный рисунок");
    }
    if (rows == DibRows::WithMask) {
        if (height <= 0 || height % 2 != 0) {
            InvalidGraphic(origin, "рисунок повреждён (высота)");
        }
        height /= 2;
    }
    const bool topDown = height < 0;
    const std::int64_t rowCount = std::abs(height);
    if (width <= 0 || rowCount == 0) {
        InvalidGraphic(origin, "рисунок без точек");
    }
    if (width > MaxEdge || rowCount > MaxEdge) {
        InvalidGraphic(origin, "слишком большой рисунок");
    }
    const bool indexed = bits == 1 || bits == 4 || bits == 8;
    const std::uint64_t tableSize = indexed ? (colours ? colours : 1u << bits) : 0;
    if ((!indexed && bits != 24 && bits != 32) || compression != Uncompressed ||
        (indexed && tableSize > (1u << bits))) {
        InvalidGraphic(origin, "рисунок в незнакомом виде");
    }
    const std::uint64_t stride = RowStride(static_cast<std::uint64_t>(width), bits);
    const std::uint64_t tableEnd = headerSize + 4 * tableSize;
    if (tableEnd > dib.size() || pixelsAt > dib.size() ||
        stride * static_cast<std::uint64_t>(rowCount) > dib.size() - pixelsAt) {
        InvalidGraphic(origin, "рисунок обрезан");
    }
    if (pixelsAt < tableEnd) {
        InvalidGraphic(origin, "рисунок повреждён (начало точек)");
    }

    // Indices beyond a short colour table are black.
    Table table;
    table.fill(qRgb(0, 0, 0));
    for (std::uint64_t i = 0; i < tableSize; ++i) {
        const std::size_t at = headerSize + 4 * i;
        table[i] =
            qRgb(static_cast<unsigned char>(dib[at + 2]), static_cast<unsigned char>(dib[at + 1]),
                 static_cast<unsigned char>(dib[at]));
    }
    // A two-colour picture keeps its bits, its rows padded as in the file: a thirty-second of
    // the memory.
    const bool twoColours = bits == 1;
    QImage image(width, static_cast<int>(rowCount),
                 twoColours ? QImage::Format_Mono : QImage::Format_RGB32);
    if (image.isNull()) {
        InvalidGraphic(origin, "нет памяти для рисунка");
    }
    if (twoColours) {
        image.setColorTable({table[0], table[1]});
    }
    const auto* pixels = reinterpret_cast<const unsigned char*>(dib.data()) + pixelsAt;
    for (std::int64_t y = 0; y < rowCount; ++y) {
        const std::int64_t stored = topDown ? y : rowCount - 1 - y;
        const unsigned char* from = pixels + static_cast<std::uint64_t>(stored) * stride;
        uchar* to = image.scanLine(static_cast<int>(y));
        if (twoColours) {
            std::memcpy(to, from, std::min<std::size_t>(stride, image.bytesPerLine()));
        } else {
            DecodeRow(from, reinterpret_cast<QRgb*>(to), width, bits, table);
        }
    }
    return image;
}
