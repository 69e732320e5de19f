// SPDX-License-Identifier: MIT
// Turning lines from arrow presses and from the keyboard, one path for both, moving the cursor,
// and the announcement of a solved board.
#include "view/board_controls.h"

#include "platform/application.h"
#include "puzzle/board.h"
#include "view/board_cursor.h"
#include "view/board_view.h"

#include <optional>

namespace {

void RedrawRow(std::int32_t row) {
    for (std::int32_t c = 0; c < BoardSize; ++c) {
        DrawCell(c, row);
    }
}

void RedrawColumn(std::int32_t column) {
    for (std::int32_t r = 0; r < BoardSize; ++r) {
        DrawCell(column, r);
    }
}

// Turns the line of that arrow in the model, redraws it and tells of the change. Only during a
// game on a drawable board, as both callers see to.
void TurnLine(ArrowKind kind, std::int32_t line) {
    switch (kind) {
    case ArrowKind::RowLeft:
        RotateRowLeft(line);
        RedrawRow(line);
        break;
    case ArrowKind::RowRight:
        RotateRowRight(line);
        RedrawRow(line);
        break;
    case ArrowKind::ColumnUp:
        RotateColumnUp(line);
        RedrawColumn(line);
        break;
    case ArrowKind::ColumnDown:
        RotateColumnDown(line);
        RedrawColumn(line);
        break;
    }
    BoardChanged();
}

// During a game, as both callers see to: a solved board ends it and says so in a box.
void EndGameIfSolved() {
    if (IsSolved()) {
        GameActive = 0;
        Application->MessageBox("Головоломка разгадана успешно !", "Velmo", MB_OK);
    }
}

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

void HideBoardCursor() {
    if (!Cursor.Shown) {
        return;
    }
    Cursor.Shown = false;
    DrawCell(Cursor.Column, Cursor.Row);
    BoardFocusChanged();
}

void PressBoard(std::int32_t X, std::int32_t Y) {
    if (GameActive == 0 || !BoardDrawable()) {
        return;
    }
    // Every arrow is tested against the same point, even after a hit.
    for (const ArrowHitBox& arrow : CurrentHitBoxes()) {
        if (arrow.Box.Contains(X, Y)) {
            TurnLine(arrow.Kind, arrow.Line);
        }
    }
    EndGameIfSolved();
}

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
