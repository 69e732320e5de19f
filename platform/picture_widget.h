// SPDX-License-Identifier: MIT
// The widget behind TImage: shows its picture and repaints only what changed.
#pragma once

#include "platform/events.h"

#include <functional>

#include <QImage>
#include <QRegion>
#include <QWidget>

class TOwningForm;

namespace velmo_platform {

class PictureWidget : public QWidget {
public:
    // A left, right or middle press at a point of the picture, as the picture's control hears it.
    using PressHandler = std::function<void(TMouseButton button, TShiftState shift, int x, int y)>;

    // `form` finds the form the picture is on, which paints on exposes; `pressed` hears presses.
    PictureWidget(std::function<TOwningForm*()> form, PressHandler pressed);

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

    std::function<TOwningForm*()> form_;
    PressHandler pressed_;
    QImage picture_;
    // Repaints the program asked for itself; anything else is the window system's expose.
    QRegion requested_;
};

} // namespace velmo_platform
