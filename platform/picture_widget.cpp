// SPDX-License-Identifier: MIT
// A picture on screen: painted from its image, with the form's OnPaint on exposes.
#include "platform/picture_widget.h"

#include "platform/application.h"
#include "platform/image.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace velmo_platform {

PictureWidget::PictureWidget(TImage& image) : image_(image) {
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
        image_.Exposed();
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
    try {
        Picture();
    } catch (...) {
        Application->HandleException();
    }
    QWidget::showEvent(event);
}

void PictureWidget::hideEvent(QHideEvent* event) {
    requests_.Forget();
    QWidget::hideEvent(event);
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
    Press(event);
}

void PictureWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is still a press of the button.
    Press(event);
}

void PictureWidget::Press(QMouseEvent* event) {
    if (!(event->button() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton))) {
        return;
    }
    event->accept();
    image_.OnMouseDown(event);
}

} // namespace velmo_platform
