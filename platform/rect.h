// SPDX-License-Identifier: MIT
// The rectangle every drawing and hit test uses: left and top inside, right and bottom just
// outside, so that Right - Left is the width.
#pragma once

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool Contains(int X, int Y) const { return Left <= X && X < Right && Top <= Y && Y < Bottom; }
};
