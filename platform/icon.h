// SPDX-License-Identifier: MIT
// Decoding the program's icon resource, and keeping it off the windows that carry none.
#pragma once

#include <QImage>

#include <string_view>

class QWidget;

// The first image of an icon file whose pictures are uncompressed bitmaps with a transparency
// mask. Raises EInvalidGraphic naming `origin` when the bytes are not such an icon.
QImage DecodeIcon(std::string_view origin, std::string_view bytes);

// Leaves the window's title bar without an icon. Qt would otherwise lend the window the program's
// icon, in the X11 window's properties and in the decorations Qt draws itself on Wayland.
void ShowNoIcon(QWidget& window);
