// SPDX-License-Identifier: MIT
// Where the board stands now: the layout for the current sprites, board size and the client
// size of the window it is drawn in.
#pragma once

#include "view/board_geometry.h"

class TForm;

// The window whose client size places the board.
void PlaceBoardIn(TForm& window);

// Only while SpritesComplete() and after PlaceBoardIn.
BoardGeometry CurrentGeometry();
// The top-left corner of cell (0, 0).
PixelPoint BoardOrigin();
