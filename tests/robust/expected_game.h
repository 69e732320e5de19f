// SPDX-License-Identifier: MIT
// What the game should hold after each input, worked out apart from the game's own code.
#pragma once

#include "puzzle/board.h"
#include "tests/support/board_cells.h"

#include <QPoint>

#include <cstdint>
#include <optional>
#include <string>

enum class Side { Left, Right, Up, Down };

struct Arrow {
    Side Edge;
    int Line;
};

// The game's state as the tests compare it: board (Board[column][row]), size and game flag.
struct GameState {
    Cells Values{};
    std::int32_t Size = 0;
    std::int32_t Active = 0;

    static GameState Current();
    // Writes the N x N corner into the game.
    void StoreCorner() const;
};

// The arrow whose hit box, both end pixels included, holds the point of the main picture
// with the shipped sprites (tile 40 x 40, row arrows 41 x 24, column arrows 24 x 41).
std::optional<Arrow> ArrowAt(int size, QPoint at);
// A point inside the arrow's hit box, chosen by `pick` in [0, 1).
QPoint PointIn(int size, Arrow arrow, double pickX, double pickY);
Arrow Opposite(Arrow arrow);

void Turn(GameState& state, Arrow arrow);
void Order(GameState& state, int size);
bool InOrder(const GameState& state);
// Empty when the corner holds 1 ... N*N once each; otherwise what is wrong.
std::string PermutationFault(const GameState& state);
std::string Describe(Arrow arrow);
