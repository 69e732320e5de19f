// SPDX-License-Identifier: MIT
// A small reader of .bmp bytes, kept independent of Qt's image plugins on purpose.
#include "dib_reader.h"

namespace {

// An offset before or past the bytes reads as 0, so a cut-off file gives zero fields instead of an
// access out of range. The uchar cast keeps bytes from 0x80 up positive where char is signed.
int ByteAt(const QByteArray& bytes, qsizetype offset) {
    return offset >= 0 && offset < bytes.size() ? uchar(bytes[offset]) : 0;
}

std::uint16_t ReadLe16(const QByteArray& bytes, qsizetype offset) {
    return std::uint16_t(ByteAt(bytes, offset) | ByteAt(bytes, offset + 1) << 8);
}

// The high half is widened before the shift, because a uint16_t is promoted to int and 0x8000 <<
// 16 does not fit there.
std::uint32_t ReadLe32(const QByteArray& bytes, qsizetype offset) {
    return ReadLe16(bytes, offset) | std::uint32_t(ReadLe16(bytes, offset + 2)) << 16;
}

InfoHeader ReadInfoHeader(const QByteArray& bytes, qsizetype offset) {
    InfoHeader info;
    info.Size = ReadLe32(bytes, offset);
    info.Width = std::int32_t(ReadLe32(bytes, offset + 4));
    info.Height = std::int32_t(ReadLe32(bytes, offset + 8));
    info.Planes = ReadLe16(bytes, offset + 12);
    info.BitCount = ReadLe16(bytes, offset + 14);
    info.Compression = ReadLe32(bytes, offset + 16);
    info.ColoursUsed = ReadLe32(bytes, offset + 32);
    return info;
}

// Entries are four bytes, blue first, and the fourth is skipped. qRgb sets alpha to 255, so
// entries compare equal to colours built with qRgb.
QList<QRgb> ReadColourTable(const QByteArray& bytes, qsizetype offset, int entries) {
    QList<QRgb> table;
    for (int i = 0; i < entries; ++i) {
        const qsizetype entry = offset + 4 * i;
        table.append(
            qRgb(ByteAt(bytes, entry + 2), ByteAt(bytes, entry + 1), ByteAt(bytes, entry)));
    }
    return table;
}

} // namespace

Bitmap ReadBitmap(const QByteArray& bytes) {
    constexpr qsizetype FileHeaderSize = 14;
    Bitmap bitmap;
    bitmap.Bytes = bytes;
    bitmap.DeclaredFileSize = ReadLe32(bytes, 2);
    bitmap.PixelOffset = ReadLe32(bytes, 10);
    bitmap.Info = ReadInfoHeader(bytes, FileHeaderSize);
    // The table follows the info header, whose length is its own first field: with 40 it starts at
    // byte 54.
    bitmap.ColourTable =
        ReadColourTable(bytes, FileHeaderSize + bitmap.Info.Size, int(bitmap.Info.ColoursUsed));
    return bitmap;
}

int Bitmap::Index(int x, int y) const {
    if (x < 0 || y < 0 || x >= Info.Width || y >= Info.Height || Info.BitCount > 8) {
        return -1;
    }
    const qsizetype row = PixelOffset + (Info.Height - 1 - y) * RowStride();
    const qsizetype bit = qsizetype(x) * Info.BitCount;
    const int byte = ByteAt(Bytes, row + bit / 8);
    // The leftmost pixel sits in the high bits: at one bit a pixel, x 10 is in byte 1 at shift 8 -
    // 1 - 2 = 5.
    const int shift = 8 - Info.BitCount - int(bit % 8);
    return (byte >> shift) & ((1 << Info.BitCount) - 1);
}

QRgb Bitmap::Colour(int x, int y) const {
    if (Info.BitCount <= 8) {
        const int entry = Index(x, y);
        // The fallback 0 has alpha 0, so it differs from opaque black.
        return entry >= 0 && entry < ColourTable.size() ? ColourTable[entry] : 0;
    }
    const qsizetype pixel = PixelOffset + (Info.Height - 1 - y) * RowStride() + qsizetype(x) * 3;
    return qRgb(ByteAt(Bytes, pixel + 2), ByteAt(Bytes, pixel + 1), ByteAt(Bytes, pixel));
}
