// SPDX-License-Identifier: MIT
// The board as assistive technologies read it: a table of the numbers and the arrows as
// buttons named for the line they turn.
#pragma once

#include "platform/accessible_picture.h"

class BoardDescription : public TPictureDescription {
public:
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
};
