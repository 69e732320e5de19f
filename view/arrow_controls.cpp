// SPDX-License-Identifier: MIT
// Turning lines from arrow presses, and the announcement of a solved board.
#include "view/arrow_controls.h"

#include "platform/application.h"
#include "puzzle/board.h"
#include "view/board_cursor.h"
#include "view/board_view.h"

namespace {

void RedrawRow(std::int32_t row) {
    for (std::int32_t c = 0; c < BoardSize; ++c) {
        // DrawCell takes the column first, then the row.
        DrawCell(c, row);
    }
}

void RedrawColumn(std::int32_t column) {
    for (std::int32_t r = 0; r < BoardSize; ++r) {
        DrawCell(column, r);
    }
}

} // namespace

void HideBoardCursor() {
    // A cursor already hidden causes no redraw and no focus notice.
    if (!Cursor.Shown) {
        return;
    }
    Cursor.Shown = false;
    DrawCell(Cursor.Column, Cursor.Row);
    BoardFocusChanged();
}

void TurnLine(ArrowKind kind, std::int32_t line) {
    // The model turns before the redraw: DrawCell is given only a position, so the numbers must
    // already be in their new places.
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

void EndGameIfSolved() {
    if (IsSolved()) {
        // Cleared before the box opens, so that a press handled while it is up stops at
        // PressBoard's first check and cannot announce the win again.
        GameActive = 0;
        Application->MessageBox("Головоломка разгадана успешно !", "Velmo", MB_OK);
    }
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
    // Checked once, after the whole loop and even when no arrow was hit; a board solved only
    // between two turns of one press does not count.
    EndGameIfSolved();
}
