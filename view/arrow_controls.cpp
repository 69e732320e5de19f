// SPDX-License-Identifier: MIT
// Turning lines from arrow presses, and the announcement of a solved board.
#include "view/arrow_controls.h"

#include "platform/application.h"
#include "puzzle/board.h"
#include "view/board_view.h"
#include "view/sprites.h"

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

void Turn(const ArrowHitBox& arrow) {
    switch (arrow.Kind) {
    case ArrowKind::RowLeft:
        RotateRowLeft(arrow.Line);
        RedrawRow(arrow.Line);
        break;
    case ArrowKind::RowRight:
        RotateRowRight(arrow.Line);
        RedrawRow(arrow.Line);
        break;
    case ArrowKind::ColumnUp:
        RotateColumnUp(arrow.Line);
        RedrawColumn(arrow.Line);
        break;
    case ArrowKind::ColumnDown:
        RotateColumnDown(arrow.Line);
        RedrawColumn(arrow.Line);
        break;
    }
    BoardChanged();
}

} // namespace

void PressBoard(std::int32_t X, std::int32_t Y) {
    if (GameActive == 0 || !SpritesComplete()) {
        return;
    }
    // Every arrow is tested against the same point, even after a hit.
    for (const ArrowHitBox& arrow : CurrentGeometry().HitBoxes()) {
        if (arrow.Box.Contains(X, Y)) {
            Turn(arrow);
        }
    }
    if (IsSolved()) {
        GameActive = 0;
        Application->MessageBox("Головоломка разгадана успешно !", "Velmo", MB_OK);
    }
}
