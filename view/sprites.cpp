// SPDX-License-Identifier: MIT
// Loading and releasing the sprite set.
#include "view/sprites.h"

#include <cstdio>

SpriteSet Sprites;

namespace {

void Load(std::unique_ptr<TBitmap>& sprite, const char* name) {
    // The slot is filled before the load, so a load that throws leaves a bitmap behind in it. That
    // is why Loaded tests Empty() as well as null.
    sprite = std::make_unique<TBitmap>();
    sprite->LoadFromResourceName(name);
}

bool Loaded(const std::unique_ptr<TBitmap>& sprite) {
    return sprite && !sprite->Empty();
}

} // namespace

void LoadSprites() {
    // Counted before the first load, so that a load cut short by an exception still makes a layout
    // worked out earlier stale.
    ++Sprites.Changes;
    Load(Sprites.Left, "Left");
    Load(Sprites.Right, "Right");
    Load(Sprites.Up, "Up");
    Load(Sprites.Down, "Down");
    Load(Sprites.Button, "Button");
    for (int digit = 0; digit < 10; ++digit) {
        char name[8];
        // Digit 7 loads "Or7" into Digits[7]; drawing finds a digit's sprite by that index.
        std::snprintf(name, sizeof name, "Or%d", digit);
        Load(Sprites.Digits[digit], name);
    }
}

void ReleaseSprites() {
    ++Sprites.Changes;
    Sprites.Left.reset();
    Sprites.Right.reset();
    Sprites.Up.reset();
    Sprites.Down.reset();
    Sprites.Button.reset();
    for (auto& digit : Sprites.Digits) {
        digit.reset();
    }
}

bool SpritesComplete() {
    bool complete = Loaded(Sprites.Left) && Loaded(Sprites.Right) && Loaded(Sprites.Up) &&
                    Loaded(Sprites.Down) && Loaded(Sprites.Button);
    for (const auto& digit : Sprites.Digits) {
        // One missing digit fails the whole set, even if no number on the board uses it.
        complete = complete && Loaded(digit);
    }
    return complete;
}
