// SPDX-License-Identifier: MIT
// The program icon: office towers on a transparent background.
#pragma once

#include <QImage>

namespace artgen {

// The drawing at any size, antialiased, with alpha; for the desktop icon theme. At 32 pixels, the
// grid's own size, every edge falls on a pixel and every pixel is opaque or clear, in the sixteen
// colours of the oldest icons: that picture is the program's own icon too.
QImage RenderIcon(int size);

// The drawing on a picture smaller than its grid, for menus and panels: each edge on a whole
// pixel and each detail a pixel wide, in the drawing's own colours, so that nothing blurs.
QImage RenderSmallIcon(int size);

} // namespace artgen
