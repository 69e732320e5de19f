// SPDX-License-Identifier: MIT
// The stone tile drawn under every number.
#pragma once

#include <QImage>

namespace artgen {

// 40 x 40, 8-bit in the level palette; dark enough for white digits OR-ed onto it.
QImage MakeButton();

} // namespace artgen
