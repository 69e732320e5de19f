// SPDX-License-Identifier: MIT
// How the keyboard's cursor looks: a frame drawn over its cell.
#pragma once

#include "platform/graphics.h"

// Draws the frame inside `cell`, the cell's box: a black ring two pixels wide along its edge and
// a white one inside it. Black and white differ by 21:1, so that against any colour beside it one
// of the two stands out by at least 3:1: the white against every pixel of the tile within, the
// black against the white ground around the board. It stays clear of every number's digits.
void DrawCursorFrame(TCanvas& canvas, const TRect& cell);
