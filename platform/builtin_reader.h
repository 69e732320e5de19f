// SPDX-License-Identifier: MIT
// Pictures read with the decoders Qt has built in, never with an image plugin.
#pragma once

#include <QImageReader>

// Even when told the format, Qt's reader asks every installed image plugin whether it can
// read it, which loads them all (and libjpeg with one of them). With format detection off it
// asks only a plugin registered under that very format, and otherwise uses its own decoder,
// which the PNG files of the style's icons need. (The game's bitmaps have their own reader.)
inline void UseBuiltInDecoder(QImageReader& reader) {
    reader.setAutoDetectImageFormat(false);
}
