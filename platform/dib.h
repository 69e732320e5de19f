// SPDX-License-Identifier: MIT
// Bitmap files, in the canvas's 32-bit pixels, or kept at one bit a pixel when they have two
// colours. The headers are checked here, so that only the kinds of picture the game ships pass
// and a hostile one is refused early, with a message naming it; the pixels are decoded by Qt's
// BMP reader, which is part of QtGui and loads no image plugin.
#pragma once

#include <QImage>

#include <string_view>

// The bytes of a whole .bmp file: uncompressed pictures of 1, 4, 8, 24 and 32 bits a pixel, at
// most 4096 pixels a side; anything else raises EInvalidGraphic naming `origin`. One-bit pictures
// come back as QImage::Format_Mono with their two colours, others as RGB32.
QImage DecodeBitmapFile(std::string_view origin, std::string_view bytes);
