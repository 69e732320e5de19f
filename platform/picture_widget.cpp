// SPDX-License-Identifier: MIT
// A picture on screen: painted from its image, with the form's OnPaint on exposes.
#include "platform/picture_widget.h"

#include "platform/dispatch.h"
#include "platform/key_codes.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace velmo_platform {

namespace {

TShiftState ShiftOf(const QMouseEvent& event) {
    TShiftState shift = ShiftOfModifiers(event.modifiers());
    const Qt::MouseButtons buttons = event.buttons();
    if (buttons & Qt::LeftButton) {
        shift |= ssLeft;
    }
    if (buttons & Qt::RightButton) {
        shift |= ssRight;
    }
    if (buttons & Qt::MiddleButton) {
        shift |= ssMiddle;
    }
    return shift;
}

} // namespace

PictureWidget::PictureWidget(std::function<void()> exposed, PressHandler pressed)
    : exposed_(std::move(exposed)), pressed_(std::move(pressed)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
}

QImage& PictureWidget::Picture() {
    if (decode_) {
        const std::function<QImage()> decode = std::move(decode_);
        decode_ = nullptr;
        picture_ = decode();
        if (fitPending_) {
            FitToPicture();
        }
    }
    return picture_;
}

void PictureWidget::SetPendingPicture(std::function<QImage()> decode) {
    picture_ = QImage();
    decode_ = std::move(decode);
    update();
}

void PictureWidget::FitToPicture() {
    fitPending_ = static_cast<bool>(decode_);
    if (!fitPending_ && !picture_.isNull()) {
        resize(picture_.size());
    }
}

void PictureWidget::paintEvent(QPaintEvent* event) {
    if (!requests_.BeginPaint(event->region()).isEmpty()) {
        exposed_();
    }
    requests_.EndPaint();
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Window);
    // The labels over the picture leave holes in the region. Unclipped, Qt's raster engine
    // would draw each rectangle through that region row by row, and split the rows among a
    // pool of threads; clipped to the rectangle it copies the pixels straight.
    for (const QRect& rect : event->region()) {
        const QRect shown = rect & picture_.rect();
        painter.setClipRect(rect);
        if (!shown.isEmpty()) {
            painter.drawImage(shown, picture_, shown);
        }
        for (const QRect& beyond : QRegion(rect) - QRegion(picture_.rect())) {
            painter.fillRect(beyond, background);
        }
    }
}

void PictureWidget::showEvent(QShowEvent* event) {
    // Before the first paint, so that a picture that cannot be decoded is reported once.
    Dispatch([this] { Picture(); });
    QWidget::showEvent(event);
}

void PictureWidget::hideEvent(QHideEvent* event) {
    requests_.Forget();
    QWidget::hideEvent(event);
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
    Press(event, 0);
}

void PictureWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is still a press of the button.
    Press(event, ssDouble);
}

void PictureWidget::Press(QMouseEvent* event, TShiftState extra) {
    TMouseButton button;
    switch (event->button()) {
    case Qt::LeftButton:
        button = mbLeft;
        break;
    case Qt::RightButton:
        button = mbRight;
        break;
    case Qt::MiddleButton:
        button = mbMiddle;
        break;
    default:
        return;
    }
    event->accept();
    const int x = static_cast<int>(std::floor(event->position().x()));
    const int y = static_cast<int>(std::floor(event->position().y()));
    const TShiftState shift = ShiftOf(*event) | extra;
    Dispatch([&] { pressed_(button, shift, x, y); });
}

} // namespace velmo_platform
