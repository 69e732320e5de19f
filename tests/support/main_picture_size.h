// SPDX-License-Identifier: MIT
// The main window's client size, as the game takes it: the background picture's.
#pragma once

#include "platform/graphics.h"

// Square; read from the program's resources once, as the game reads it.
inline int MainPictureSize() {
    static const int size = [] {
        TBitmap background;
        background.LoadFromResourceName("BACKGROUND");
        return background.Width();
    }();
    return size;
}
