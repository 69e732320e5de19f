// SPDX-License-Identifier: MIT
// Drawing the board, its numbers and its arrows into the main window's picture.
#pragma once

#include "view/board_place.h"

#include <cstdint>

class TForm;
class TImage;

// The window whose client size places the board, and the picture that is drawn on.
void AttachBoardView(TForm& window, TImage& picture);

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
