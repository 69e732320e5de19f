// SPDX-License-Identifier: MIT
// The fifteen bitmaps the board is drawn from, owned by the main window while it is open.
#pragma once

#include "platform/graphics.h"

#include <memory>

struct SpriteSet {
    std::unique_ptr<TBitmap> Left, Right, Up, Down, Button;
    std::unique_ptr<TBitmap> Digits[10];
    // Counts the loads and releases, so that what is worked out from the sprites' sizes knows
    // when to work it out again.
    unsigned Changes = 0;
};

extern SpriteSet Sprites;

// Creates and loads the sprites in order; a missing resource raises EResNotFound and leaves
// the sprites after it uncreated.
void LoadSprites();
void ReleaseSprites();
// False after a load that was cut short, or after ReleaseSprites: nothing can be drawn then.
bool SpritesComplete();
