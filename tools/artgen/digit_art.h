// SPDX-License-Identifier: MIT
// The white-on-black digit sprites that are OR-ed onto the tiles.
#pragma once

#include <QFont>
#include <QImage>
#include <QSize>

namespace artgen {

// The box every digit 0..9 is cropped and scaled to.
QSize DigitBox(int digit);

// 1-bit picture (Format_Indexed8, entry 0 black, entry 1 white) whose white strokes touch all
// four edges.
QImage MakeDigit(int digit, const QFont& boldFont);

} // namespace artgen
