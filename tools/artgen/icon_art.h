// SPDX-License-Identifier: MIT
// The program icon: office towers on a transparent background.
#pragma once

#include <QImage>

namespace artgen {

// The drawing at any size, antialiased, with alpha; for the desktop icon theme.
QImage RenderIcon(int size);

// The drawing on a picture smaller than its grid, for menus and panels: each edge on a whole
// pixel and each detail a pixel wide, in the drawing's own colours, so that nothing blurs.
QImage RenderSmallIcon(int size);

// The 32 x 32 Windows icon: 16-colour picture plus mask (index 1 = transparent), both
// Format_Indexed8.
struct SixteenColourIcon {
    QImage Colours;
    QImage Mask;
};
SixteenColourIcon MakeMainIcon();

} // namespace artgen
