// SPDX-License-Identifier: MIT
// What of a picture the canvas changed, kept apart from the widget that shows it.
#pragma once

#include <QRegion>

class QWidget;

namespace velmo_platform {

// The canvas marks each rectangle it touched here. Outside a paint a mark asks the widget to
// repaint that rectangle; while the widget paints, the paint under way shows it, and nothing
// is asked of the widget. The widget tells which part of a paint is an expose of the window
// system's rather than a repaint the program asked for.
class RepaintRequests {
public:
    explicit RepaintRequests(QWidget& widget) : widget_(widget) {}

    void Changed(const QRect& rect);
    // The widget starts painting `region`: the part of it that nobody asked for is returned.
    QRegion BeginPaint(const QRegion& region);
    void EndPaint() { painting_ = false; }
    // A hidden widget gets no paint for what was asked; showing it again repaints it all.
    void Forget() { requested_ = QRegion(); }

private:
    QWidget& widget_;
    QRegion requested_;
    bool painting_ = false;
};

} // namespace velmo_platform
