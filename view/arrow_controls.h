// SPDX-License-Identifier: MIT
// Presses on the main picture: the arrow under the press turns its row or column.
#pragma once

#include "view/board_geometry.h"

#include <cstdint>

// X and Y are client coordinates. Outside a game it does nothing; during one it turns and
// redraws the line of any arrow hit, then announces a solved board and ends the game.
void PressBoard(std::int32_t X, std::int32_t Y);

// Turns the line of that arrow in the model, redraws it and tells of the change, as a press on
// the arrow does; only during a game, with the sprites complete.
void TurnLine(ArrowKind kind, std::int32_t line);

// A solved board ends the game and says so in a box; during a game only.
void EndGameIfSolved();
