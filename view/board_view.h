// SPDX-License-Identifier: MIT
// Drawing the board, its numbers and its arrows into the main window's picture.
#pragma once

#include "view/board_geometry.h"

#include <cstdint>
#include <vector>

class TForm;
class TImage;

// The window whose client size places the board, and the picture that is drawn on.
void AttachBoardView(TForm& window, TImage& picture);

// Whether the board can be drawn: attached, with the whole sprite set.
bool BoardDrawable();
// Where the board stands now, for the sprites, the board's size and the window's client size.
// Worked out again only once the board's size or the sprites change, not for each cell. Only
// while BoardDrawable().
const BoardGeometry& CurrentGeometry();
// CurrentGeometry()'s arrows, in the order a press tests them.
const std::vector<ArrowHitBox>& CurrentHitBoxes();
// The top-left corner of cell (0, 0).
PixelPoint BoardOrigin();

// Each draws nothing while the sprite set is incomplete.
void DrawTile(std::int32_t column, std::int32_t row);
void DrawNumber(std::int32_t column, std::int32_t row, std::int32_t value);
// The tile, its number and, on the cursor's cell while it shows, the cursor.
void DrawCell(std::int32_t column, std::int32_t row);
void DrawBoard();

// The numbers or the size of the board changed: tells assistive technologies, if any listen.
// DrawBoard does it too.
void BoardChanged();
// The keyboard's cursor moved, showed or hid: tells assistive technologies, if any listen.
void BoardFocusChanged();
