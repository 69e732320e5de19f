// SPDX-License-Identifier: MIT
// The arrow sprite in its four orientations.
#pragma once

#include <QImage>

namespace artgen {

struct ArrowSet {
    QImage left;
    QImage right;
    QImage up;
    QImage down;
};

// 8-bit pictures in the level palette: one left-pointing arrow, mirrored and turned.
ArrowSet makeArrows();

} // namespace artgen
