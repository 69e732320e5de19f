// SPDX-License-Identifier: MIT
// The widget behind TImage: shows its picture and repaints only what changed.
#pragma once

#include "platform/events.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <functional>

class TOwningForm;

namespace velmo_platform {

class PictureWidget : public QWidget {
public:
    // A left, right or middle press at a point of the picture, as the picture's control hears it.
    using PressHandler = std::function<void(TMouseButton button, TShiftState shift, int x, int y)>;

    // `form` finds the form the picture is on, which paints on exposes; `pressed` hears presses.
    PictureWidget(std::function<TOwningForm*()> form, PressHandler pressed);

    // The picture shown and drawn into; one still waiting to be decoded is decoded first.
    QImage& Picture();
    // Shows the picture `decode` gives, decoded only once it is needed: when the widget is
    // first shown or the picture is asked for.
    void SetPendingPicture(std::function<QImage()> decode);
    // Gives the widget the picture's size, now or, for a picture not yet decoded, once it is.
    void FitToPicture();
    // The canvas touched `rect`: repaint it, unless a paint under way will show it anyway.
    void PictureChanged(const QRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Press(QMouseEvent* event, TShiftState extra);

    std::function<TOwningForm*()> form_;
    PressHandler pressed_;
    QImage picture_;
    std::function<QImage()> decode_;
    bool fitPending_ = false;
    // Repaints the program asked for itself; anything else is the window system's expose.
    QRegion requested_;
};

} // namespace velmo_platform
