// SPDX-License-Identifier: MIT
// Encodes a picture as an uncompressed Windows .bmp file.
#include "bmp_writer.h"

#include "dib.h"

namespace artgen {

QByteArray encodeBmp(const QImage& image, int bitsPerPixel) {
    constexpr std::uint32_t fileHeaderSize = 14;
    constexpr std::uint32_t infoHeaderSize = 40;
    const QByteArray pixels = packRowsBottomUp(image, bitsPerPixel);
    const std::uint32_t pixelOffset =
        fileHeaderSize + infoHeaderSize + 4 * std::uint32_t(colourTableEntries(bitsPerPixel));

    QByteArray file("BM");
    appendLe32(file, pixelOffset + std::uint32_t(pixels.size()));
    appendLe32(file, 0); // two reserved words
    appendLe32(file, pixelOffset);
    appendInfoHeader(file, image, bitsPerPixel, image.height(), std::uint32_t(pixels.size()));
    if (bitsPerPixel != 24) {
        appendColourTable(file, image, bitsPerPixel);
    }
    file.append(pixels);
    return file;
}

} // namespace artgen
