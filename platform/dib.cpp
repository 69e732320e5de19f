// SPDX-License-Identifier: MIT
// TBitmap's loading. The headers are checked here, so that only the kinds of picture the game
// ships pass and a hostile one is refused early, with a message naming it; the pixels are decoded
// by Qt's BMP reader, which QtGui holds itself, so that no image plugin is loaded.
#include "platform/built_in_image.h"
#include "platform/graphic_bytes.h"
#include "platform/graphics.h"
#include "platform/resources.h"

#include <QBuffer>
#include <QByteArray>
#include <QtEndian>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::size_t FileHeader = 14;
constexpr std::size_t InfoHeader = 40;
// Far beyond any picture of the game; keeps a hostile header from asking for gigabytes.
constexpr std::int64_t MaxEdge = 4096;
constexpr std::uint32_t Uncompressed = 0;

} // namespace

void TBitmap::LoadFromResourceName(std::string_view name) {
    const QByteArray bytes = LoadResource("bitmaps", name);
    LoadFromBytes(ResourceFileName("bitmaps", name), std::string_view(bytes.data(), bytes.size()));
}

void TBitmap::LoadFromBytes(std::string_view origin, std::string_view bytes) {
    if (bytes.size() < FileHeader + InfoHeader || bytes.substr(0, 2) != "BM") {
        InvalidGraphic(origin, "не точечный рисунок");
    }
    const std::uint32_t pixelsAt = qFromLittleEndian<quint32>(bytes.data() + 10);
    const std::string_view info = bytes.substr(FileHeader);
    const std::uint32_t headerSize = qFromLittleEndian<quint32>(info.data());
    const std::int32_t width = qFromLittleEndian<qint32>(info.data() + 4);
    const std::int64_t height = qFromLittleEndian<qint32>(info.data() + 8);
    const std::uint32_t bits = qFromLittleEndian<quint16>(info.data() + 14);
    const std::uint32_t compression = qFromLittleEndian<quint32>(info.data() + 16);
    const std::uint32_t colours = qFromLittleEndian<quint32>(info.data() + 32);
    if (headerSize < InfoHeader || headerSize > info.size()) {
        InvalidGraphic(origin, "не точечный рисунок");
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
    // Rows of bitmaps are padded to whole 32-bit words.
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    const std::uint64_t tableEnd = FileHeader + headerSize + 4 * tableSize;
    if (tableEnd > bytes.size() || pixelsAt > bytes.size() ||
        stride * static_cast<std::uint64_t>(rowCount) > bytes.size() - pixelsAt) {
        InvalidGraphic(origin, "рисунок обрезан");
    }
    if (pixelsAt < tableEnd) {
        InvalidGraphic(origin, "рисунок повреждён (начало точек)");
    }

    QBuffer buffer;
    buffer.setData(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    const QImage decoded = ReadBuiltInImage(buffer, "bmp");
    if (decoded.isNull()) {
        InvalidGraphic(origin, "рисунок повреждён");
    }
    // A two-colour picture keeps its bits: a thirty-second of the memory.
    pixels_ = bits == 1 ? decoded.convertToFormat(QImage::Format_Mono)
                        : decoded.convertToFormat(QImage::Format_RGB32);
}
