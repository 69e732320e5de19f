// SPDX-License-Identifier: MIT
// Encodes a picture as an uncompressed Windows .bmp file.
#pragma once

#include <QByteArray>
#include <QImage>

namespace artgen {

// bitsPerPixel is 1, 4 or 8 for Format_Indexed8 pictures with a full colour table, or 24.
QByteArray EncodeBmp(const QImage& image, int bitsPerPixel);

} // namespace artgen
