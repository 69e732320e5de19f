// SPDX-License-Identifier: MIT
// Encodes a picture as an uncompressed Windows .bmp file.
#include "bmp_writer.h"

#include "dib.h"

namespace artgen {

QByteArray EncodeBmp(const QImage& image, int bitsPerPixel) {
    constexpr std::uint32_t FileHeaderSize = 14;
    constexpr std::uint32_t InfoHeaderSize = 40;
    const QByteArray pixels = PackRowsBottomUp(image, bitsPerPixel);
    const std::uint32_t pixelOffset =
        FileHeaderSize + InfoHeaderSize + 4 * std::uint32_t(ColourTableEntries(bitsPerPixel));

    QByteArray file("BM");
    AppendLe32(file, pixelOffset + std::uint32_t(pixels.size()));
    AppendLe32(file, 0); // two reserved words
    AppendLe32(file, pixelOffset);
    AppendInfoHeader(file, image, bitsPerPixel, image.height(), std::uint32_t(pixels.size()));
    if (bitsPerPixel != 24) {
        AppendColourTable(file, image, bitsPerPixel);
    }
    file.append(pixels);
    return file;
}

} // namespace artgen
