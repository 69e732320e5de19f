// SPDX-License-Identifier: MIT
// Moving the cursor, and turning lines from the keyboard through the arrows' own path.
#include "view/keyboard_controls.h"

#include "puzzle/board.h"
#include "view/arrow_controls.h"
#include "view/board_cursor.h"
#include "view/board_view.h"

#include <optional>

namespace {

std::optional<CursorKey> CursorKeyOf(TKey key) {
    switch (key) {
    case VK_LEFT:
        return CursorKey::Left;
    case VK_RIGHT:
        return CursorKey::Right;
    case VK_UP:
        return CursorKey::Up;
    case VK_DOWN:
        return CursorKey::Down;
    default:
        return std::nullopt;
    }
}

// Alt and the other combinations stay the desktop's and the menus'.
std::optional<CursorHold> CursorHoldOf(TShiftState shift) {
    switch (shift & (ssShift | ssCtrl | ssAlt)) {
    case 0:
        return CursorHold::Alone;
    case ssCtrl:
        return CursorHold::Ctrl;
    case ssShift:
        return CursorHold::Shift;
    default:
        return std::nullopt;
    }
}

} // namespace

bool PressBoardKey(TKey key, TShiftState shift) {
    const std::optional<CursorKey> cursorKey = CursorKeyOf(key);
    const std::optional<CursorHold> hold = CursorHoldOf(shift);
    if (!cursorKey || !hold) {
        return false;
    }
    const BoardCursor before = Cursor;
    const std::optional<LineTurn> turn =
        PressCursorKey(Cursor, *cursorKey, *hold, BoardSize, GameActive != 0);
    const bool moved = before.Column != Cursor.Column || before.Row != Cursor.Row;
    if (turn) {
        // The turned line holds both cells the cursor leaves and enters.
        TurnLine(turn->Kind, turn->Line);
    } else if (moved || before.Shown != Cursor.Shown) {
        DrawCell(before.Column, before.Row);
        if (moved) {
            DrawCell(Cursor.Column, Cursor.Row);
        }
    } else {
        return true;
    }
    // Told before a solved board's box takes the keyboard.
    BoardFocusChanged();
    if (turn) {
        EndGameIfSolved();
    }
    return true;
}

void HideBoardCursor() {
    if (!Cursor.Shown) {
        return;
    }
    Cursor.Shown = false;
    DrawCell(Cursor.Column, Cursor.Row);
    BoardFocusChanged();
}

void ResetBoardCursor() {
    const bool wasShown = Cursor.Shown;
    Cursor = BoardCursor{};
    if (wasShown) {
        BoardFocusChanged();
    }
}
