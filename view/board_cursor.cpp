// SPDX-License-Identifier: MIT
// The cursor's moves on the torus, and the line each turning key acts on.
#include "view/board_cursor.h"

BoardCursor Cursor;

namespace {

std::int32_t Wrapped(std::int32_t index, std::int32_t step, std::int32_t boardSize) {
    return (index + step + boardSize) % boardSize;
}

void Move(BoardCursor& cursor, CursorKey key, std::int32_t boardSize) {
    switch (key) {
    case CursorKey::Left:
        cursor.Column = Wrapped(cursor.Column, -1, boardSize);
        break;
    case CursorKey::Right:
        cursor.Column = Wrapped(cursor.Column, 1, boardSize);
        break;
    case CursorKey::Up:
        cursor.Row = Wrapped(cursor.Row, -1, boardSize);
        break;
    case CursorKey::Down:
        cursor.Row = Wrapped(cursor.Row, 1, boardSize);
        break;
    }
}

LineTurn TurnOf(const BoardCursor& cursor, CursorKey key) {
    switch (key) {
    case CursorKey::Left:
        return {ArrowKind::RowLeft, cursor.Row};
    case CursorKey::Right:
        return {ArrowKind::RowRight, cursor.Row};
    case CursorKey::Up:
        return {ArrowKind::ColumnUp, cursor.Column};
    case CursorKey::Down:
        break;
    }
    return {ArrowKind::ColumnDown, cursor.Column};
}

} // namespace

std::optional<LineTurn> PressCursorKey(BoardCursor& cursor, CursorKey key, CursorHold hold,
                                       std::int32_t boardSize, bool gameActive) {
    // The player sees where the keys act before they act.
    if (!cursor.Shown) {
        cursor.Shown = true;
        return std::nullopt;
    }
    if (hold == CursorHold::Alone) {
        Move(cursor, key, boardSize);
        return std::nullopt;
    }
    if (!gameActive) {
        return std::nullopt;
    }
    const LineTurn turn = TurnOf(cursor, key);
    if (hold == CursorHold::Ctrl) {
        // The turn carries the cursor's number one cell on, and the cursor with it.
        Move(cursor, key, boardSize);
    }
    return turn;
}
