// SPDX-License-Identifier: MIT
// Turning lines from arrow presses, and the announcement of a solved board.
#include "view/arrow_controls.h"

#include "platform/application.h"
#include "puzzle/board.h"
#include "view/board_view.h"
#include "view/sprites.h"

namespace {

// Carries arrow presses through to the board and the screen. PressBoard finds the arrows under the
// point, TurnLine rotates the model and then redraws just that line, and EndGameIfSolved looks at
// the result. Each of the three does nothing unless GameActive is set.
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

} // namespace

void TurnLine(ArrowKind kind, std::int32_t line) {
    if (GameActive == 0 || !SpritesComplete()) {
        return;
    }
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
    // Called last, when the model and the drawn cells agree again.
    BoardChanged();
}

void EndGameIfSolved() {
    if (GameActive != 0 && IsSolved()) {
        // Cleared before the box opens, so a call that arrives while it is shown neither turns a
        // line nor announces the win twice.
        GameActive = 0;
        Application->MessageBox("Головоломка разгадана успешно !", "Velmo", MB_OK);
    }
}

void PressBoard(std::int32_t X, std::int32_t Y) {
    if (GameActive == 0 || !SpritesComplete()) {
        return;
    }
    // Every arrow is tested against the same point, even after a hit.
    for (const ArrowHitBox& arrow : CurrentGeometry().HitBoxes()) {
        if (arrow.Box.Contains(X, Y)) {
            TurnLine(arrow.Kind, arrow.Line);
        }
    }
    // Runs once after all hits, so a position passed through between two turns does not end the
    // game.
    EndGameIfSolved();
}
