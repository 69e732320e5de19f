// SPDX-License-Identifier: MIT
// TImage: a picture loaded from the program's bitmaps, drawn on through a canvas and painted
// from its image, with the form's OnPaint on exposes.
#include "platform/image.h"

#include "platform/application.h"
#include "platform/form.h"
#include "platform/form_values.h"
#include "platform/resources.h"

#include <QPaintEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent), TControl(static_cast<QWidget&>(*this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
}

TImage::~TImage() = default;

QImage& TImage::Picture() {
    if (!pendingResource_.empty()) {
        // Taken first: a picture that cannot be decoded is reported once.
        const std::string name = std::move(pendingResource_);
        pendingResource_.clear();
        TBitmap bitmap;
        bitmap.LoadFromResourceName(name);
        // The canvas draws on 32-bit pixels, whatever the bitmap keeps.
        picture_ = bitmap.Pixels().convertToFormat(QImage::Format_RGB32);
        if (AutoSize) {
            resize(picture_.size());
        }
    }
    return picture_;
}

TCanvas* TImage::Canvas() {
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>(Picture(), this);
    }
    return canvas_.get();
}

bool TImage::SetProperty(const TFormProperty& property, QObject& form) {
    const std::string& key = property.name;
    if (key == "Picture.ResourceName") {
        const std::string name = AsString(property);
        // A missing resource is a fault of the form, found as it is read.
        RequireResource("bitmaps", name);
        pendingResource_ = name;
        picture_ = QImage();
    } else if (key == "AutoSize") {
        AutoSize = AsBool(property);
    } else if (key == "OnMouseDown") {
        OnMouseDown = THandler(form, property, "(QMouseEvent*)");
    } else {
        return TControl::SetProperty(property, form);
    }
    return true;
}

void TImage::Changed(const QRect& rect) {
    if (painting_) {
        return;
    }
    requested_ += rect;
    update(rect);
}

void TImage::paintEvent(QPaintEvent* event) {
    const bool exposed = !(event->region() - requested_).isEmpty();
    requested_ -= event->region();
    if (auto* form = dynamic_cast<TForm*>(window()); form && exposed) {
        painting_ = true;
        form->Paint();
        painting_ = false;
    }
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

void TImage::showEvent(QShowEvent* event) {
    // Before the first paint, so that a picture that cannot be decoded is reported once.
    try {
        Picture();
    } catch (...) {
        Application->HandleException();
    }
    QWidget::showEvent(event);
}

void TImage::hideEvent(QHideEvent* event) {
    // A hidden picture gets no paint for what was asked; showing it again repaints it all.
    requested_ = QRegion();
    QWidget::hideEvent(event);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    if (!(event->button() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton))) {
        return;
    }
    event->accept();
    OnMouseDown(event);
}
