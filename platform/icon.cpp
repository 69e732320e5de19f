// SPDX-License-Identifier: MIT
// Icons: an icon's picture is a device-independent bitmap followed by a one-bit mask. Qt reads
// icon files only through a plugin, and the start loads no image plugin (the lean scenario checks
// it), so the icon's directory and mask are read here and its picture by Qt's BMP reader.
#include "platform/icon.h"

#include "platform/dib.h"
#include "platform/graphic_bytes.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <string>

QImage DecodeIcon(std::string_view origin, std::string_view bytes) {
    constexpr std::size_t DirectorySize = 6 + 16;
    constexpr std::size_t InfoHeader = 40;
    if (bytes.size() < DirectorySize || LittleEndian(bytes, 0, 2) != 0 ||
        LittleEndian(bytes, 2, 2) != 1 || LittleEndian(bytes, 4, 2) == 0) {
        InvalidGraphic(origin, "не значок");
    }
    const std::uint32_t size = LittleEndian(bytes, 6 + 8, 4);
    const std::uint32_t offset = LittleEndian(bytes, 6 + 12, 4);
    if (offset > bytes.size() || size > bytes.size() - offset || size < InfoHeader) {
        InvalidGraphic(origin, "значок обрезан");
    }
    const std::string_view dib = bytes.substr(offset, size);
    const auto width = static_cast<std::int32_t>(LittleEndian(dib, 4, 4));
    const auto doubledHeight = static_cast<std::int32_t>(LittleEndian(dib, 8, 4));
    const std::uint32_t bitsPerPixel = LittleEndian(dib, 14, 2);
    const std::uint32_t colours = LittleEndian(dib, 32, 4);
    constexpr std::uint32_t Uncompressed = 0;
    const bool uncompressed = LittleEndian(dib, 16, 4) == Uncompressed;
    if (LittleEndian(dib, 0, 4) != InfoHeader || width <= 0 || width > 256 || doubledHeight <= 0 ||
        doubledHeight > 512 || doubledHeight % 2 != 0 ||
        (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8) || colours > 256 ||
        !uncompressed) {
        InvalidGraphic(origin, "значок в незнакомом виде");
    }
    const std::int32_t height = doubledHeight / 2;
    const std::size_t tableSize = 4 * (colours ? colours : 1u << bitsPerPixel);
    const std::size_t colourStride = RowStride(std::size_t(width), bitsPerPixel);
    const std::size_t maskStride = RowStride(std::size_t(width), 1);
    const std::size_t pixelsAt = InfoHeader + tableSize;
    const std::size_t maskAt = pixelsAt + colourStride * std::size_t(height);
    if (dib.size() < maskAt + maskStride * std::size_t(height)) {
        InvalidGraphic(origin, "значок обрезан");
    }

    QImage image =
        DecodeDib(origin, dib, pixelsAt, DibRows::WithMask).convertToFormat(QImage::Format_ARGB32);

    for (std::int32_t y = 0; y < height; ++y) {
        const std::string_view maskRow =
            dib.substr(maskAt + maskStride * std::size_t(height - 1 - y));
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (std::int32_t x = 0; x < width; ++x) {
            if (static_cast<unsigned char>(maskRow[std::size_t(x) / 8]) & (0x80 >> (x % 8))) {
                row[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return image;
}

void ShowNoIcon(QWidget& window) {
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    window.setWindowIcon(QIcon(blank));
}
