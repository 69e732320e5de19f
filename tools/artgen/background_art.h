// SPDX-License-Identifier: MIT
// The main window's background picture: a camouflage frame around a white field.
#pragma once

#include <QImage>

namespace artgen {

// Square, 8-bit in the level palette, and just large enough to hold a board of MaxBoardSize
// `tile`s with its arrows inside the white: 420 x 420 with the shipped sprites.
QImage MakeBackground(const QImage& tile, const QImage& leftArrow);

} // namespace artgen
