// SPDX-License-Identifier: MIT
// Moving the cursor, and turning lines from the keyboard through the arrows' own path.
#include "view/keyboard_controls.h"

#include "puzzle/board.h"
#include "view/arrow_controls.h"
#include "view/board_cursor.h"
#include "view/board_view.h"

#include <optional>

namespace {

std::optional<CursorKey> CursorKeyOf(int key) {
    switch (key) {
    case Qt::Key_Left:
        return CursorKey::Left;
    case Qt::Key_Right:
        return CursorKey::Right;
    case Qt::Key_Up:
        return CursorKey::Up;
    case Qt::Key_Down:
        return CursorKey::Down;
    default:
        return std::nullopt;
    }
}

// Alt and the other combinations stay the desktop's and the menus'.
std::optional<CursorHold> CursorHoldOf(Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (held == Qt::NoModifier) {
        return CursorHold::Alone;
    }
    if (held == Qt::ControlModifier) {
        return CursorHold::Ctrl;
    }
    if (held == Qt::ShiftModifier) {
        return CursorHold::Shift;
    }
    return std::nullopt;
}

} // namespace

bool PressBoardKey(int key, Qt::KeyboardModifiers modifiers) {
    const std::optional<CursorKey> cursorKey = CursorKeyOf(key);
    const std::optional<CursorHold> hold = CursorHoldOf(modifiers);
    if (!cursorKey || !hold) {
        return false;
    }
    const BoardCursor before = Cursor;
    // A board that cannot be drawn is not played, as a press on it is not.
    const std::optional<LineTurn> turn =
        PressCursorKey(Cursor, *cursorKey, *hold, BoardSize, GameActive != 0 && BoardDrawable());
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

void ResetBoardCursor() {
    const bool wasShown = Cursor.Shown;
    Cursor = BoardCursor{};
    if (wasShown) {
        BoardFocusChanged();
    }
}
