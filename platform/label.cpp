// SPDX-License-Identifier: MIT
// TLabel over QLabel: caption, opaque colour, font, and the size of its text.
#include "platform/label.h"

#include "platform/form_values.h"

#include <QLabel>

// Keeps the caption and colour as the form's properties arrive, then hands them to a QLabel in
// CreateWidget. SetProperty does not touch a label already made, so both must be set before the
// widget is created.
TLabel::TLabel(TComponent* Owner) : TControl(Owner) {}

QWidget* TLabel::CreateWidget() {
    label_ = new QLabel;
    label_->setTextFormat(Qt::PlainText);
    label_->setContentsMargins(0, 0, 0, 0);
    label_->setIndent(0);
    label_->setText(QString::fromStdString(caption_));
    // Without a Color property the label paints no background of its own.
    if (color_) {
        SetBackgroundColor(*label_, *color_);
        label_->setAutoFillBackground(true);
    }
    return label_;
}

bool TLabel::SetProperty(const TFormProperty& property, const THandlerTable& handlers) {
    const std::string& key = property.name;
    if (key == "Caption") {
        caption_ = AsString(property);
    } else if (key == "Color") {
        color_ = AsColor(property);
    } else {
        return TControl::SetProperty(property, handlers);
    }
    return true;
}

void TLabel::FontChanged() {
    TControl::FontChanged();
    // label_ is null until CreateWidget has run, so the font may change only after that.
    label_->resize(label_->sizeHint());
}
