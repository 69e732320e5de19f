// SPDX-License-Identifier: MIT
// The widget behind TImage: shows its picture and repaints only what changed.
#pragma once

#include "platform/events.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

class TImage;

namespace velmo_platform {

class PictureWidget : public QWidget {
public:
    PictureWidget(TImage& image);

    QImage& Picture() { return picture_; }
    // The canvas touched `rect`: repaint it, unless a paint under way will show it anyway.
    void PictureChanged(const QRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Press(QMouseEvent* event, TShiftState extra);

    TImage& image_;
    QImage picture_;
    // Repaints the program asked for itself; anything else is the window system's expose.
    QRegion requested_;
};

} // namespace velmo_platform
