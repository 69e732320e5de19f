// SPDX-License-Identifier: MIT
// The arrow sprite in its four orientations.
#pragma once

#include <QImage>

namespace artgen {

struct ArrowSet {
    QImage Left;
    QImage Right;
    QImage Up;
    QImage Down;
};

// 8-bit pictures in the level palette: one left-pointing arrow, mirrored and turned.
ArrowSet MakeArrows();

} // namespace artgen
