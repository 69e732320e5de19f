// SPDX-License-Identifier: MIT
// The board state, its reset to order, the four line turns and the solved test.
#include "puzzle/board.h"

// These globals hold the board's state. ResetBoard sets the side length and numbers the cells row
// by row, each turn shifts one line by a step with wraparound, and IsSolved checks for the order
// ResetBoard wrote. The turns take their extent from BoardSize, so a reset has to come first: at 0
// they would index Board[-1].
std::int32_t Board[MaxBoardSize][MaxBoardSize];
std::int32_t BoardSize;
std::int32_t GameActive;

void ResetBoard(std::int32_t n) {
    BoardSize = n;
    std::int32_t value = 1;
    for (std::int32_t row = 0; row < n; ++row) {
        for (std::int32_t column = 0; column < n; ++column) {
            Board[column][row] = value++;
        }
    }
}

void RotateRowLeft(std::int32_t row) {
    // Kept aside because the loop's first step overwrites it: 1 2 3 becomes 2 3 3, then 2 3 1.
    const std::int32_t kept = Board[0][row];
    for (std::int32_t column = 0; column < BoardSize - 1; ++column) {
        Board[column][row] = Board[column + 1][row];
    }
    Board[BoardSize - 1][row] = kept;
}

void RotateRowRight(std::int32_t row) {
    const std::int32_t kept = Board[BoardSize - 1][row];
    // Runs downwards so that each cell is read before it is overwritten; upwards, column 0 would
    // spread along the row.
    for (std::int32_t column = BoardSize - 1; column > 0; --column) {
        Board[column][row] = Board[column - 1][row];
    }
    Board[0][row] = kept;
}

void RotateColumnUp(std::int32_t column) {
    const std::int32_t kept = Board[column][0];
    for (std::int32_t row = 0; row < BoardSize - 1; ++row) {
        Board[column][row] = Board[column][row + 1];
    }
    Board[column][BoardSize - 1] = kept;
}

void RotateColumnDown(std::int32_t column) {
    const std::int32_t kept = Board[column][BoardSize - 1];
    for (std::int32_t row = BoardSize - 1; row > 0; --row) {
        Board[column][row] = Board[column][row - 1];
    }
    Board[column][0] = kept;
}

bool IsSolved() {
    std::int32_t expected = 1;
    for (std::int32_t row = 0; row < BoardSize; ++row) {
        for (std::int32_t column = 0; column < BoardSize; ++column) {
            if (Board[column][row] != expected) {
                return false;
            }
            ++expected;
        }
    }
    return true;
}
