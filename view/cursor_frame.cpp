// SPDX-License-Identifier: MIT
// The cursor's frame: three one-pixel rings, two black and one white.
#include "view/cursor_frame.h"

namespace {

constexpr int OuterWidth = 2;
// The digits of the widest numbers come within three pixels of the tile's edge.
constexpr int FrameWidth = 3;

} // namespace

void DrawCursorFrame(TCanvas& canvas, const TRect& cell) {
    for (int ring = 0; ring < FrameWidth; ++ring) {
        canvas.Brush.Color = ring < OuterWidth ? clBlack : clWhite;
        canvas.FrameRect(
            {cell.Left + ring, cell.Top + ring, cell.Right - ring, cell.Bottom - ring});
    }
}
