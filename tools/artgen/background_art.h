// SPDX-License-Identifier: MIT
// The main window's background picture: a camouflage frame around a white field.
#pragma once

#include <QImage>

namespace artgen {

// 420 x 420, 8-bit in the level palette.
QImage MakeBackground();

} // namespace artgen
