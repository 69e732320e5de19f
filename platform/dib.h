// SPDX-License-Identifier: MIT
// Device-independent bitmaps, the pictures inside bitmap files and icons, in the canvas's 32-bit
// pixels, or kept at one bit a pixel when they have two colours. The header is checked here, so
// that only the kinds of picture the game ships pass and a hostile one is refused early, with a
// message naming it; the pixels are decoded by Qt's BMP reader, which is part of QtGui and
// loads no image plugin.
#pragma once

#include <QImage>

#include <cstddef>
#include <string_view>

// Where the header's height counts rows that are not part of the picture.
enum class DibRows {
    AsHeader, // a bitmap file: every row, top-down when the height is negative
    WithMask, // an icon: the header counts the mask's rows too, which follow the picture's
};

// `dib` begins with the info header, which the colour table follows; the pixel rows begin at
// `pixelsAt`, counted from the start of `dib`. Uncompressed pictures of 1, 4, 8, 24 and 32 bits
// a pixel, at most 4096 pixels a side; anything else raises EInvalidGraphic naming `origin`.
// One-bit pictures come back as QImage::Format_Mono with their two colours, others as RGB32.
QImage DecodeDib(std::string_view origin, std::string_view dib, std::size_t pixelsAt, DibRows rows);
