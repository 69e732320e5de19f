// SPDX-License-Identifier: MIT
// Decoding the program's icon resource, and keeping it off the windows that carry none.
#pragma once

#include <QByteArray>
#include <QImage>

#include <string_view>

class QWidget;

// The picture of an icon resource, a PNG file, read by QtGui's own PNG decoder. Raises
// EInvalidGraphic naming `origin` when the bytes are not a PNG picture.
QImage DecodePngIcon(std::string_view origin, const QByteArray& bytes);

// Leaves the window's title bar without an icon. Qt would otherwise lend the window the program's
// icon, in the X11 window's properties and in the decorations Qt draws itself on Wayland.
void ShowNoIcon(QWidget& window);
