// SPDX-License-Identifier: MIT
// The board's numbers and arrows, named in the words of the game, rows and columns from 1.
#include "view/board_description.h"

#include "puzzle/board.h"
#include "view/board_place.h"
#include "view/sprites.h"

#include <cstdio>

namespace {

const char* ArrowFormat(ArrowKind kind) {
    switch (kind) {
    case ArrowKind::RowLeft:
        return "Ряд %d влево";
    case ArrowKind::RowRight:
        return "Ряд %d вправо";
    case ArrowKind::ColumnUp:
        return "Столбец %d вверх";
    case ArrowKind::ColumnDown:
        return "Столбец %d вниз";
    }
    return "";
}

} // namespace

std::string BoardDescription::Name() const {
    return "Поле";
}

int BoardDescription::RowCount() const {
    return BoardSize;
}

int BoardDescription::ColumnCount() const {
    return BoardSize;
}

std::string BoardDescription::CellName(int row, int column) const {
    return std::to_string(Board[column][row]);
}

TRect BoardDescription::CellBox(int row, int column) const {
    if (!SpritesComplete())
        return {};
    const PixelPoint cell = CurrentGeometry().Cell(column, row);
    return {cell.X, cell.Y, cell.X + Sprites.Button->Width(), cell.Y + Sprites.Button->Height()};
}

// Arrows are only drawn with a complete sprite set.
int BoardDescription::ButtonCount() const {
    return SpritesComplete() ? 4 * BoardSize : 0;
}

std::string BoardDescription::ButtonName(int button) const {
    const ArrowHitBox arrow = CurrentGeometry().HitBoxes().at(static_cast<std::size_t>(button));
    char name[64];
    std::snprintf(name, sizeof name, ArrowFormat(arrow.Kind), arrow.Line + 1);
    return name;
}

TRect BoardDescription::ButtonBox(int button) const {
    return CurrentGeometry().HitBoxes().at(static_cast<std::size_t>(button)).Sprite;
}
