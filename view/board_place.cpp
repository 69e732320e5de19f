// SPDX-License-Identifier: MIT
// The board's layout from the sprites' sizes and the window's client size.
#include "view/board_place.h"

#include "platform/form.h"
#include "puzzle/board.h"
#include "view/sprites.h"

namespace {
TForm* Window = nullptr;
} // namespace

void PlaceBoardIn(TForm& window) {
    Window = &window;
}

BoardGeometry CurrentGeometry() {
    const SpriteSizes sizes{Sprites.Button->Width(), Sprites.Button->Height(),
                            Sprites.Left->Width(),   Sprites.Left->Height(),
                            Sprites.Up->Width(),     Sprites.Up->Height()};
    return BoardGeometry(sizes, BoardSize, Window->ClientWidth(), Window->ClientHeight());
}

PixelPoint BoardOrigin() {
    return CurrentGeometry().Cell(0, 0);
}
