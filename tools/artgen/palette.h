// SPDX-License-Identifier: MIT
// The palettes the shipped pictures are limited to, and mapping drawn colours onto them.
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

namespace artgen {

// 256 entries: red and green in eight levels, blue in four; entry 0 black, entry 255 white.
QList<QRgb> LevelPalette();

// Format_Indexed8 copy of picture in which every pixel is the nearest palette entry.
QImage Quantize(const QImage& picture, const QList<QRgb>& palette);

} // namespace artgen
