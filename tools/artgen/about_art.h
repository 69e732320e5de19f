// SPDX-License-Identifier: MIT
// The emblem shown in the About window.
#pragma once

#include <QFont>
#include <QImage>

namespace artgen {

// 236 x 200, white on black with a few grey edge pixels; meant for a 24-bit file.
QImage MakeAbout(const QFont& titleFont, const QFont& letteringFont);

} // namespace artgen
