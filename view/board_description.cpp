// SPDX-License-Identifier: MIT
// The board's numbers and arrows, named in the words of the game, rows and columns from 1.
#include "view/board_description.h"

#include "puzzle/board.h"
#include "view/board_cursor.h"

#include <cstdio>

namespace {

// Each format takes exactly one %d, the line number that ButtonName passes; any other conversion
// here would make its snprintf read the wrong argument.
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

std::string BoardDescription::Description() const {
    return "Стрелки передвигают курсор по полю. Ctrl со стрелкой сдвигает ряд или столбец "
           "курсора, и курсор идёт вместе со своим числом. Shift со стрелкой сдвигает так же, "
           "а курсор остаётся на месте.";
}

int BoardDescription::RowCount() const {
    return BoardSize;
}

int BoardDescription::ColumnCount() const {
    return BoardSize;
}

std::string BoardDescription::CellName(int row, int column) const {
    // Board is indexed column first while the table asks row first, so the two swap here, as they
    // do in CellBox. A cell holding 0, which DrawNumber leaves bare, is named "0".
    return std::to_string(Board[column][row]);
}

std::string BoardDescription::CellDescription(int row, int column) const {
    char place[64];
    std::snprintf(place, sizeof place, "Ряд %d, столбец %d", row + 1, column + 1);
    return place;
}

std::optional<TCellPlace> BoardDescription::FocusedCell() const {
    // A hidden cursor still holds a column and row, so Shown has to be tested before they are
    // reported.
    if (!Cursor.Shown) {
        return std::nullopt;
    }
    return TCellPlace{Cursor.Row, Cursor.Column};
}

TRect BoardDescription::CellBox(int row, int column) const {
    const BoardLayout* layout = layout_();
    if (!layout) {
        return {};
    }
    return layout->Geometry.CellBox(column, row);
}

// Arrows are only drawn on a board that can be drawn.
const std::vector<ArrowHitBox>& BoardDescription::Arrows() const {
    // Static, because the caller gets a reference that must outlive this call. The other branch
    // refers into the layout itself, so the reference should not be kept across a change of size
    // or sprites.
    static const std::vector<ArrowHitBox> none;
    const BoardLayout* layout = layout_();
    return layout ? layout->HitBoxes : none;
}

int BoardDescription::ButtonCount() const {
    return static_cast<int>(Arrows().size());
}

std::string BoardDescription::ButtonName(int button) const {
    // A negative index becomes a huge one in the cast, so at() throws std::out_of_range for it as
    // for one past the end. With no layout the list is empty and every index throws.
    const ArrowHitBox arrow = Arrows().at(static_cast<std::size_t>(button));
    char name[64];
    std::snprintf(name, sizeof name, ArrowFormat(arrow.Kind), arrow.Line + 1);
    return name;
}

TRect BoardDescription::ButtonBox(int button) const {
    // The drawn bounds, without the extra pixel that Box accepts for a press.
    return Arrows().at(static_cast<std::size_t>(button)).Sprite;
}
