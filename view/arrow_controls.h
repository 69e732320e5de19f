// SPDX-License-Identifier: MIT
// Presses on the main picture: the arrow under the press turns its row or column.
#pragma once

#include <cstdint>

// X and Y are client coordinates. Outside a game it does nothing; during one it turns and
// redraws the line of any arrow hit, then announces a solved board and ends the game.
void PressBoard(std::int32_t X, std::int32_t Y);
