// SPDX-License-Identifier: MIT
// The one board of the game: a torus of N x N numbered cells and its four line turns.
#pragma once

#include <cstdint>

// The board view clears the area of a board this large whatever the size, and the background
// picture, whose size is the main window's client size, is drawn to hold it (tools/artgen).
constexpr std::int32_t MaxBoardSize = 6;

// Addressed Board[column][row]; only the N x N corner belongs to the board, the rest keeps
// whatever it last held.
extern std::int32_t Board[MaxBoardSize][MaxBoardSize];
extern std::int32_t BoardSize;
extern std::int32_t GameActive;

// n is 3, 4, 5 or 6.
void ResetBoard(std::int32_t n);

// 0 <= row < BoardSize, 0 <= column < BoardSize.
void RotateRowLeft(std::int32_t row);
void RotateRowRight(std::int32_t row);
void RotateColumnUp(std::int32_t column);
void RotateColumnDown(std::int32_t column);

bool IsSolved();
