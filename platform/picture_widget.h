// SPDX-License-Identifier: MIT
// The widget behind TImage: shows its picture and repaints only what changed.
#pragma once

#include "platform/events.h"
#include "platform/repaint_requests.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace velmo_platform {

class PictureWidget : public QWidget {
public:
    // A left, right or middle press at a point of the picture, as the picture's control hears it.
    using PressHandler = std::function<void(TMouseButton button, TShiftState shift, int x, int y)>;

    // `exposed` runs as the window system exposes part of the picture, before it is painted
    // (the form's OnPaint, which may draw); `pressed` hears presses.
    PictureWidget(std::function<void()> exposed, PressHandler pressed);

    // The picture shown and drawn into; one still waiting to be decoded is decoded first.
    QImage& Picture();
    // Shows the picture `decode` gives, decoded only once it is needed: when the widget is
    // first shown or the picture is asked for.
    void SetPendingPicture(std::function<QImage()> decode);
    // Gives the widget the picture's size, now or, for a picture not yet decoded, once it is.
    void FitToPicture();
    // Where the canvas marks what it touched.
    RepaintRequests& Requests() { return requests_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Press(QMouseEvent* event, TShiftState extra);

    std::function<void()> exposed_;
    PressHandler pressed_;
    QImage picture_;
    std::function<QImage()> decode_;
    bool fitPending_ = false;
    RepaintRequests requests_{*this};
};

} // namespace velmo_platform
