// SPDX-License-Identifier: MIT
// The board drawn from sprites: tiles copied, digits OR-ed on, arrows around, and the
// keyboard's cursor framed on its cell.
#include "view/board_view.h"

#include "platform/form.h"
#include "platform/image.h"
#include "puzzle/board.h"
#include "view/board_cursor.h"
#include "view/board_description.h"
#include "view/sprites.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

TForm* Window = nullptr;
TImage* Picture = nullptr;

// The layout as last worked out, and what for.
struct Layout {
    std::int32_t BoardSize = 0;
    unsigned SpriteChanges = 0;
    const TForm* Window = nullptr;
    // None while the sprite set is incomplete.
    std::optional<BoardLayout> Drawn;
};

const Layout& CurrentLayout() {
    static Layout layout;
    if (layout.BoardSize != BoardSize || layout.SpriteChanges != Sprites.Changes ||
        layout.Window != Window) {
        layout = Layout{BoardSize, Sprites.Changes, Window, std::nullopt};
        if (Window && SpritesComplete()) {
            const SpriteSizes sizes{Sprites.Button->Width(), Sprites.Button->Height(),
                                    Sprites.Left->Width(),   Sprites.Left->Height(),
                                    Sprites.Up->Width(),     Sprites.Up->Height()};
            const BoardGeometry geometry(sizes, BoardSize, Window->ClientWidth(),
                                         Window->ClientHeight());
            layout.Drawn = BoardLayout{geometry, geometry.HitBoxes()};
        }
    }
    return layout;
}

// A failed start leaves the sprites incomplete; then the board is simply not drawn, rather
// than failing again at every paint.
const BoardLayout* DrawnLayout() {
    const Layout& layout = CurrentLayout();
    return Picture && layout.Drawn ? &*layout.Drawn : nullptr;
}

const BoardDescription Description{DrawnLayout};

TCanvas& Canvas() {
    return *Picture->Canvas();
}

// Takes only '0' to '9', as the offset from '0' is the index: '7' gives Digits[7]. Numbers to draw
// must therefore not be negative.
const TBitmap& DigitSprite(char digit) {
    return *Sprites.Digits[digit - '0'];
}

constexpr int CursorOuterWidth = 2;
// The digits of the widest numbers come within three pixels of the tile's edge.
constexpr int CursorFrameWidth = 3;

// The keyboard's cursor, drawn inside the cell's box: a black ring two pixels wide along its edge
// and a white one inside it. Black and white differ by 21:1, so that against any colour beside
// it one of the two stands out by at least 3:1: the white against every pixel of the tile
// within, the black against the white ground around the board. It stays clear of every number's
// digits. Kept out of DrawCell's own code, which every cell of every turn runs.
[[gnu::noinline]] void DrawCursorFrame(const TRect& cell) {
    for (int ring = 0; ring < CursorFrameWidth; ++ring) {
        Canvas().Brush.Color = ring < CursorOuterWidth ? clBlack : clWhite;
        Canvas().FrameRect(
            {cell.Left + ring, cell.Top + ring, cell.Right - ring, cell.Bottom - ring});
    }
}

} // namespace

void AttachBoardView(TForm& window, TImage& picture) {
    Window = &window;
    Picture = &picture;
    DescribePicture(picture, Description);
}

bool BoardDrawable() {
    return DrawnLayout() != nullptr;
}

const BoardGeometry& CurrentGeometry() {
    return CurrentLayout().Drawn->Geometry;
}

const std::vector<ArrowHitBox>& CurrentHitBoxes() {
    return CurrentLayout().Drawn->HitBoxes;
}

PixelPoint BoardOrigin() {
    return CurrentGeometry().Cell(0, 0);
}

void DrawTile(std::int32_t column, std::int32_t row) {
    if (!BoardDrawable()) {
        return;
    }
    const PixelPoint cell = CurrentGeometry().Cell(column, row);
    Canvas().CopyMode = SRCCOPY;
    Canvas().Draw(cell.X, cell.Y, *Sprites.Button);
}

void DrawNumber(std::int32_t column, std::int32_t row, std::int32_t value) {
    if (value == 0 || !BoardDrawable()) {
        return;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    std::int32_t width = 0;
    std::int32_t height = 0;
    for (const char* digit = text; *digit; ++digit) {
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
    if (Cursor.Shown && Cursor.Column == column && Cursor.Row == row && BoardDrawable()) {
        DrawCursorFrame(CurrentGeometry().CellBox(column, row));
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
    BoardChanged();
    if (!BoardDrawable()) {
        return;
    }
    const BoardGeometry& geometry = CurrentGeometry();
    Canvas().Brush.Color = clWhite;
    Canvas().FillRect(geometry.ClearArea());
    for (std::int32_t c = 0; c < BoardSize; ++c) {
        for (std::int32_t r = 0; r < BoardSize; ++r) {
            DrawCell(c, r);
        }
    }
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
