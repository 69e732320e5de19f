// SPDX-License-Identifier: MIT
// The board drawn from sprites: tiles copied, digits OR-ed on, arrows around.
#include "view/board_view.h"

#include "platform/image.h"
#include "puzzle/board.h"
#include "view/board_cursor.h"
#include "view/board_description.h"
#include "view/cursor_frame.h"
#include "view/sprites.h"

#include <algorithm>
#include <cstdio>

namespace {

// Paints the board onto the canvas of one picture. AttachBoardView comes first: it hands the
// window to the layout code and keeps the picture here, and until then the drawing calls return
// early. DrawBoard clears the ground, passes each cell through DrawCell and adds the arrows last.
// The copy mode stays set on the shared canvas between calls, so each step that draws sprites sets
// the one it needs.
TImage* Picture = nullptr;
const BoardDescription Description;

// A failed start leaves the sprites incomplete; then the board is simply not drawn, rather
// than failing again at every paint.
bool CanDraw() {
    return Picture && SpritesComplete();
}

TCanvas& Canvas() {
    return *Picture->Canvas();
}

// Takes only '0' to '9', as the offset from '0' is the index: '7' gives Digits[7]. Numbers to draw
// must therefore not be negative.
const TBitmap& DigitSprite(char digit) {
    return *Sprites.Digits[digit - '0'];
}

} // namespace

void AttachBoardView(TForm& window, TImage& picture) {
    PlaceBoardIn(window);
    Picture = &picture;
    DescribePicture(picture, Description);
}

void DrawTile(std::int32_t column, std::int32_t row) {
    if (!CanDraw()) {
        return;
    }
    const PixelPoint cell = CurrentGeometry().Cell(column, row);
    Canvas().CopyMode = SRCCOPY;
    Canvas().Draw(cell.X, cell.Y, *Sprites.Button);
}

void DrawNumber(std::int32_t column, std::int32_t row, std::int32_t value) {
    // Zero has no number, so its tile stays bare.
    if (value == 0 || !CanDraw()) {
        return;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    std::int32_t width = 0;
    std::int32_t height = 0;
    for (const char* digit = text; *digit; ++digit) {
        // Each digit brings a one-pixel gap, the last one too: two digits 10 wide make 22, and on
        // a tile 60 wide they start 19 pixels in.
        width += DigitSprite(*digit).Width() + 1;
        height = std::max(height, DigitSprite(*digit).Height());
    }
    const PixelPoint cell = CurrentGeometry().Cell(column, row);
    std::int32_t x = cell.X + (Sprites.Button->Width() - width) / 2;
    const std::int32_t y = cell.Y + (Sprites.Button->Height() - height) / 2;
    // The digits are white on black: OR leaves the tile under the black untouched.
    Canvas().CopyMode = SRCPAINT;
    for (const char* digit = text; *digit; ++digit) {
        Canvas().Draw(x, y, DigitSprite(*digit));
        x += DigitSprite(*digit).Width() + 1;
    }
}

void DrawCell(std::int32_t column, std::int32_t row) {
    DrawTile(column, row);
    DrawNumber(column, row, Board[column][row]);
    // The frame goes on last because the tile's copy wipes it. CanDraw is asked again since the
    // early returns above end only their own functions.
    if (Cursor.Shown && Cursor.Column == column && Cursor.Row == row && CanDraw()) {
        DrawCursorFrame(Canvas(), CurrentGeometry().CellBox(column, row));
    }
}

void BoardChanged() {
    if (Picture) {
        PictureDescriptionChanged(*Picture);
    }
}

void BoardFocusChanged() {
    if (Picture) {
        PictureFocusChanged(*Picture);
    }
}

void DrawBoard() {
    // Told before the check, so that the description keeps up even when nothing can be drawn.
    BoardChanged();
    if (!CanDraw()) {
        return;
    }
    const BoardGeometry geometry = CurrentGeometry();
    Canvas().Brush.Color = clWhite;
    Canvas().FillRect(geometry.ClearArea());
    for (std::int32_t c = 0; c < BoardSize; ++c) {
        for (std::int32_t r = 0; r < BoardSize; ++r) {
            DrawCell(c, r);
        }
    }
    // DrawNumber may have left SRCPAINT set, which would blend the arrows with the ground.
    Canvas().CopyMode = SRCCOPY;
    for (std::int32_t r = 0; r < BoardSize; ++r) {
        const PixelPoint left = geometry.LeftArrow(r);
        const PixelPoint right = geometry.RightArrow(r);
        Canvas().Draw(left.X, left.Y, *Sprites.Left);
        Canvas().Draw(right.X, right.Y, *Sprites.Right);
    }
    for (std::int32_t c = 0; c < BoardSize; ++c) {
        const PixelPoint up = geometry.UpArrow(c);
        const PixelPoint down = geometry.DownArrow(c);
        Canvas().Draw(up.X, up.Y, *Sprites.Up);
        Canvas().Draw(down.X, down.Y, *Sprites.Down);
    }
}
