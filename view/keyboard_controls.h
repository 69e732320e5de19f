// SPDX-License-Identifier: MIT
// The arrow keys on the main picture: a cursor that moves over the board, and Ctrl or Shift with
// an arrow turning the cursor's row or column as a press on that arrow does.
#pragma once

#include "platform/form.h"

// True when Qt's `key` with `modifiers` is one of the board's keys (an arrow, alone, with Ctrl or
// with Shift) and was used: the cursor shown or moved, or the line turned, redrawn and, once
// solved, announced as a press on its arrow does.
bool PressBoardKey(int key, Qt::KeyboardModifiers modifiers);

// A new deal or size: the cursor goes back to the top-left cell, hidden. The board is drawn
// afresh after it.
void ResetBoardCursor();
