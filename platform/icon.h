// SPDX-License-Identifier: MIT
// Decoding the program's icon resource.
#pragma once

#include <QImage>

#include <string_view>

// The first image of an icon file whose pictures are uncompressed bitmaps with a transparency
// mask. Raises EInvalidGraphic naming `origin` when the bytes are not such an icon.
QImage DecodeIcon(std::string_view origin, std::string_view bytes);
