// SPDX-License-Identifier: MIT
// TImage: a picture loaded from the program's bitmaps and drawn on through a canvas.
#include "platform/image.h"

#include "platform/form_values.h"
#include "platform/form_window_events.h"
#include "platform/handler_table.h"
#include "platform/picture_widget.h"
#include "platform/resources.h"

TImage::TImage(TComponent* Owner) : TControl(Owner) {}

TImage::~TImage() = default;

QWidget* TImage::CreateWidget() {
    picture_ = new velmo_platform::PictureWidget(
        [this] {
            if (TOwningForm* form = OwningForm()) {
                form->WindowEvents().HandlePaint();
            }
        },
        [this](TMouseButton button, TShiftState shift, int x, int y) {
            if (OnMouseDown) {
                OnMouseDown(this, button, shift, x, y);
            }
        });
    if (!resourceName_.empty()) {
        // The bytes are not read until the picture is first shown, which a dialog may never be.
        picture_->SetPendingPicture([name = resourceName_] {
            TBitmap bitmap;
            bitmap.LoadFromResourceName(name);
            // The canvas draws on 32-bit pixels, whatever the bitmap keeps.
            return bitmap.Pixels().convertToFormat(QImage::Format_RGB32);
        });
    }
    return picture_;
}

TCanvas* TImage::Canvas() {
    if (!canvas_) {
        Widget();
        QImage& picture = picture_->Picture();
        if (picture.isNull()) {
            // Like a blank sheet: a picture of the control's size to draw on.
            picture = QImage(std::max(1, Width()), std::max(1, Height()), QImage::Format_RGB32);
            picture.fill(Qt::white);
        }
        canvas_ = std::make_unique<TCanvas>(
            picture,
            [&requests = picture_->Requests()](const QRect& rect) { requests.Changed(rect); });
    }
    return canvas_.get();
}

int TImage::PictureWidth() {
    Widget();
    return picture_->Picture().width();
}

int TImage::PictureHeight() {
    Widget();
    return picture_->Picture().height();
}

bool TImage::SetProperty(const TFormProperty& property, const THandlerTable& handlers) {
    const std::string& key = property.name;
    if (key == "Picture.ResourceName") {
        LoadPicture(AsString(property));
    } else if (key == "AutoSize") {
        AutoSize = AsBool(property);
    } else if (key == "OnMouseDown") {
        OnMouseDown = handlers.MouseHandler(property);
    } else {
        return TControl::SetProperty(property, handlers);
    }
    return true;
}

void TImage::LoadPicture(const std::string& resourceName) {
    // A missing resource is a fault of the form, found as it is read.
    RequireResource("bitmaps", resourceName);
    resourceName_ = resourceName;
}

void TImage::WidgetCreated() {
    if (AutoSize) {
        picture_->FitToPicture();
    }
    TControl::WidgetCreated();
}
