// SPDX-License-Identifier: MIT
// The player's controls of the main picture: a press on an arrow turns its row or column, and the
// arrow keys move a cursor over the board, with Ctrl or Shift turning the cursor's row or column
// as a press on that arrow does.
#pragma once

#include "platform/form.h"

#include <cstdint>

// A press of the mouse on the picture, before PressBoard: the keyboard's cursor stays on its cell,
// hidden.
void HideBoardCursor();

// X and Y are client coordinates. Outside a game it does nothing; during one it turns and
// redraws the line of any arrow hit, then announces a solved board and ends the game.
void PressBoard(std::int32_t X, std::int32_t Y);

// True when Qt's `key` with `modifiers` is one of the board's keys (an arrow, alone, with Ctrl or
// with Shift) and was used: the cursor shown or moved, or the line turned, redrawn and, once
// solved, announced as a press on its arrow does.
bool PressBoardKey(int key, Qt::KeyboardModifiers modifiers);

// A new deal or size: the cursor goes back to the top-left cell, hidden. The board is drawn
// afresh after it.
void ResetBoardCursor();
