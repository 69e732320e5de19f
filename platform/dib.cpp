// SPDX-License-Identifier: MIT
// Device-independent bitmaps: the header checked here, the pixels decoded by Qt's BMP reader,
// which QtGui holds itself, so that no image plugin is loaded.
#include "platform/dib.h"

#include "platform/graphic_bytes.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::size_t InfoHeader = 40;
// Far beyond any picture of the game; keeps a hostile header from asking for gigabytes.
constexpr std::int64_t MaxEdge = 4096;
constexpr std::uint32_t Uncompressed = 0;

void PutLittleEndian(QByteArray& bytes, qsizetype at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
    }
}

// The bytes of a bitmap file around `dib`: its file header, and for an icon's picture the
// height of the picture alone, without the mask's rows.
QByteArray BitmapFile(std::string_view dib, std::size_t pixelsAt, std::int64_t height) {
    constexpr qsizetype FileHeader = 14;
    QByteArray file(FileHeader, '\0');
    file[0] = 'B';
    file[1] = 'M';
    file.append(dib.data(), static_cast<qsizetype>(dib.size()));
    PutLittleEndian(file, 2, static_cast<std::uint32_t>(file.size()));
    PutLittleEndian(file, 10, static_cast<std::uint32_t>(FileHeader + pixelsAt));
    PutLittleEndian(file, FileHeader + 8, static_cast<std::uint32_t>(height));
    return file;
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

    QByteArray file = BitmapFile(dib, pixelsAt, height);
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage decoded = reader.read();
    if (decoded.isNull()) {
        InvalidGraphic(origin, "рисунок повреждён");
    }
    // A two-colour picture keeps its bits: a thirty-second of the memory.
    return bits == 1 ? decoded.convertToFormat(QImage::Format_Mono)
                     : decoded.convertToFormat(QImage::Format_RGB32);
}
