// SPDX-License-Identifier: MIT
// A small reader of .bmp bytes, kept independent of Qt's image plugins on purpose.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>

#include <cstdint>

struct InfoHeader {
    std::uint32_t Size = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::uint16_t Planes = 0;
    std::uint16_t BitCount = 0;
    std::uint32_t Compression = 0;
    std::uint32_t ColoursUsed = 0;
};

struct Bitmap {
    QByteArray Bytes;
    std::uint32_t DeclaredFileSize = 0;
    std::uint32_t PixelOffset = 0;
    InfoHeader Info;
    QList<QRgb> ColourTable;

    bool HasMagic() const { return Bytes.startsWith("BM"); }
    qsizetype RowStride() const { return (qsizetype(Info.Width) * Info.BitCount + 31) / 32 * 4; }
    // Coordinates count from the top-left corner; -1 outside the stored pixels.
    int Index(int x, int y) const;
    // The colour of a pixel, through the colour table for indexed pictures.
    QRgb Colour(int x, int y) const;
};

Bitmap ReadBitmap(const QByteArray& bytes);
