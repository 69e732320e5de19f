// SPDX-License-Identifier: MIT
// A small reader of .bmp bytes, kept independent of Qt's image plugins on purpose.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>

#include <cstdint>

std::uint16_t readLe16(const QByteArray& bytes, qsizetype offset);
std::uint32_t readLe32(const QByteArray& bytes, qsizetype offset);

struct InfoHeader {
    std::uint32_t size = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
};

InfoHeader readInfoHeader(const QByteArray& bytes, qsizetype offset);
QList<QRgb> readColourTable(const QByteArray& bytes, qsizetype offset, int entries);

struct Bitmap {
    QByteArray bytes;
    std::uint32_t declaredFileSize = 0;
    std::uint32_t pixelOffset = 0;
    InfoHeader info;
    QList<QRgb> colourTable;

    bool hasMagic() const { return bytes.startsWith("BM"); }
    qsizetype rowStride() const { return (qsizetype(info.width) * info.bitCount + 31) / 32 * 4; }
    // Coordinates count from the top-left corner; -1 outside the stored pixels.
    int index(int x, int y) const;
    // The colour of a pixel, through the colour table for indexed pictures.
    QRgb colour(int x, int y) const;
};

Bitmap readBitmap(const QByteArray& bytes);
