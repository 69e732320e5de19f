// SPDX-License-Identifier: MIT
// The board as assistive technologies read it: a table of the numbers and the arrows as
// buttons named for the line they turn.
#pragma once

#include "platform/accessible_picture.h"
#include "view/board_geometry.h"

#include <vector>

class BoardDescription : public TPictureDescription {
public:
    // The layout the board is drawn with now, or null while it cannot be drawn.
    using LayoutSource = const BoardLayout* (*)();
    // Asks `layout` afresh each time it tells where something stands.
    explicit BoardDescription(LayoutSource layout) : layout_(layout) {}

    std::string Name() const override;
    // The keys that play the board.
    std::string Description() const override;
    int RowCount() const override;
    int ColumnCount() const override;
    std::string CellName(int row, int column) const override;
    std::string CellDescription(int row, int column) const override;
    TRect CellBox(int row, int column) const override;
    // The keyboard's cursor, while it shows.
    std::optional<TCellPlace> FocusedCell() const override;
    // The arrows that are drawn, in the order a press tests them.
    int ButtonCount() const override;
    std::string ButtonName(int button) const override;
    TRect ButtonBox(int button) const override;

private:
    const std::vector<ArrowHitBox>& Arrows() const;

    LayoutSource layout_;
};
