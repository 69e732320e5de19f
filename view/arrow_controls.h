// SPDX-License-Identifier: MIT
// Presses on the main picture: the arrow under the press turns its row or column.
#pragma once

#include "view/board_geometry.h"

#include <cstdint>

// A press of the mouse on the picture, before PressBoard: the keyboard's cursor stays on its cell,
// hidden.
void HideBoardCursor();

// X and Y are client coordinates. Outside a game it does nothing; during one it turns and
// redraws the line of any arrow hit, then announces a solved board and ends the game.
void PressBoard(std::int32_t X, std::int32_t Y);

// Turns the line of that arrow in the model, redraws it and tells of the change, as a press on
// the arrow does. Only during a game on a drawable board (BoardDrawable), as its callers see to.
void TurnLine(ArrowKind kind, std::int32_t line);

// During a game, as its callers see to: a solved board ends it and says so in a box.
void EndGameIfSolved();
