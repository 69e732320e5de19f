// SPDX-License-Identifier: MIT
// The board's whole 6 x 6 storage as a value, for tests to compare before and after a change.
#pragma once

#include "puzzle/board.h"

#include <array>
#include <cstdint>
#include <cstring>

// Cells[column][row], as Board is addressed.
using Cells = std::array<std::array<std::int32_t, MaxBoardSize>, MaxBoardSize>;

inline Cells Snapshot() {
    Cells cells;
    std::memcpy(cells.data(), Board, sizeof Board);
    return cells;
}

inline void Restore(const Cells& cells) {
    std::memcpy(Board, cells.data(), sizeof Board);
}

// A value that no turn or deal of the corner could put in a cell.
inline std::int32_t OutsideMark(std::int32_t column, std::int32_t row) {
    return 1000 + column * MaxBoardSize + row;
}

// The ordered N x N corner, with every cell outside it marked.
inline void ResetWithMarkedOutside(std::int32_t n) {
    for (std::int32_t column = 0; column < MaxBoardSize; ++column) {
        for (std::int32_t row = 0; row < MaxBoardSize; ++row) {
            Board[column][row] = OutsideMark(column, row);
        }
    }
    ResetBoard(n);
}
