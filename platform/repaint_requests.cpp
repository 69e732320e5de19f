// SPDX-License-Identifier: MIT
// Repaint requests: only the changed rectangles, none from inside a paint.
#include "platform/repaint_requests.h"

#include <QWidget>

namespace velmo_platform {

void RepaintRequests::Changed(const QRect& rect) {
    if (painting_) {
        return;
    }
    requested_ += rect;
    widget_.update(rect);
}

QRegion RepaintRequests::BeginPaint(const QRegion& region) {
    painting_ = true;
    const QRegion exposed = region - requested_;
    requested_ -= region;
    return exposed;
}

} // namespace velmo_platform
