// SPDX-License-Identifier: MIT
// The keyboard's cursor on the board: which cell it is on, whether it shows, and what an arrow
// key does with it. Pure logic: the drawing and the turning are the caller's.
#pragma once

#include "view/board_geometry.h"

#include <cstdint>
#include <optional>

enum class CursorKey { Left, Right, Up, Down };
// How the arrow key was pressed: alone it moves the cursor, with Ctrl it turns the cursor's
// line and the cursor goes with its number, with Shift it turns the line under a cursor that
// stays.
enum class CursorHold { Alone, Ctrl, Shift };

struct LineTurn {
    ArrowKind Kind;
    std::int32_t Line;
};

struct BoardCursor {
    std::int32_t Column = 0;
    std::int32_t Row = 0;
    bool Shown = false;
};

// The cursor the main window's board has; hidden on the top-left cell at start.
extern BoardCursor Cursor;

// Applies one arrow key to `cursor` on a board of `boardSize`, wrapping at the edges, and
// returns the line it turns, if any. A hidden cursor is only shown. Outside a game nothing
// turns and the cursor stays for Ctrl and Shift.
std::optional<LineTurn> PressCursorKey(BoardCursor& cursor, CursorKey key, CursorHold hold,
                                       std::int32_t boardSize, bool gameActive);
