// SPDX-License-Identifier: MIT
// The cursor's frame: two rings, each drawn as four bands.
#include "view/cursor_frame.h"

namespace {

// The digits of the widest numbers come within three pixels of the tile's edge.
constexpr int OuterWidth = 2;
constexpr int InnerWidth = 1;

void Ring(TCanvas& canvas, const TRect& outside, int width, TColor color) {
    canvas.Brush.Color = color;
    canvas.FillRect({outside.Left, outside.Top, outside.Right, outside.Top + width});
    canvas.FillRect({outside.Left, outside.Bottom - width, outside.Right, outside.Bottom});
    canvas.FillRect(
        {outside.Left, outside.Top + width, outside.Left + width, outside.Bottom - width});
    canvas.FillRect(
        {outside.Right - width, outside.Top + width, outside.Right, outside.Bottom - width});
}

} // namespace

void DrawCursorFrame(TCanvas& canvas, const TRect& cell) {
    Ring(canvas, cell, OuterWidth, clBlack);
    Ring(canvas,
         {cell.Left + OuterWidth, cell.Top + OuterWidth, cell.Right - OuterWidth,
          cell.Bottom - OuterWidth},
         InnerWidth, clWhite);
}
