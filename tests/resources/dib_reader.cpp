// SPDX-License-Identifier: MIT
// A small reader of .bmp bytes, kept independent of Qt's image plugins on purpose.
#include "dib_reader.h"

static int byteAt(const QByteArray& bytes, qsizetype offset) {
    return offset >= 0 && offset < bytes.size() ? uchar(bytes[offset]) : 0;
}

std::uint16_t readLe16(const QByteArray& bytes, qsizetype offset) {
    return std::uint16_t(byteAt(bytes, offset) | byteAt(bytes, offset + 1) << 8);
}

std::uint32_t readLe32(const QByteArray& bytes, qsizetype offset) {
    return readLe16(bytes, offset) | std::uint32_t(readLe16(bytes, offset + 2)) << 16;
}

InfoHeader readInfoHeader(const QByteArray& bytes, qsizetype offset) {
    InfoHeader info;
    info.size = readLe32(bytes, offset);
    info.width = std::int32_t(readLe32(bytes, offset + 4));
    info.height = std::int32_t(readLe32(bytes, offset + 8));
    info.planes = readLe16(bytes, offset + 12);
    info.bitCount = readLe16(bytes, offset + 14);
    info.compression = readLe32(bytes, offset + 16);
    info.coloursUsed = readLe32(bytes, offset + 32);
    return info;
}

QList<QRgb> readColourTable(const QByteArray& bytes, qsizetype offset, int entries) {
    QList<QRgb> table;
    for (int i = 0; i < entries; ++i) {
        const qsizetype entry = offset + 4 * i;
        table.append(
            qRgb(byteAt(bytes, entry + 2), byteAt(bytes, entry + 1), byteAt(bytes, entry)));
    }
    return table;
}

Bitmap readBitmap(const QByteArray& bytes) {
    constexpr qsizetype fileHeaderSize = 14;
    Bitmap bitmap;
    bitmap.bytes = bytes;
    bitmap.declaredFileSize = readLe32(bytes, 2);
    bitmap.pixelOffset = readLe32(bytes, 10);
    bitmap.info = readInfoHeader(bytes, fileHeaderSize);
    bitmap.colourTable =
        readColourTable(bytes, fileHeaderSize + bitmap.info.size, int(bitmap.info.coloursUsed));
    return bitmap;
}

int Bitmap::index(int x, int y) const {
    if (x < 0 || y < 0 || x >= info.width || y >= info.height || info.bitCount > 8) {
        return -1;
    }
    const qsizetype row = pixelOffset + (info.height - 1 - y) * rowStride();
    const qsizetype bit = qsizetype(x) * info.bitCount;
    const int byte = byteAt(bytes, row + bit / 8);
    const int shift = 8 - info.bitCount - int(bit % 8);
    return (byte >> shift) & ((1 << info.bitCount) - 1);
}

QRgb Bitmap::colour(int x, int y) const {
    if (info.bitCount <= 8) {
        const int entry = index(x, y);
        return entry >= 0 && entry < colourTable.size() ? colourTable[entry] : 0;
    }
    const qsizetype pixel = pixelOffset + (info.height - 1 - y) * rowStride() + qsizetype(x) * 3;
    return qRgb(byteAt(bytes, pixel + 2), byteAt(bytes, pixel + 1), byteAt(bytes, pixel));
}
