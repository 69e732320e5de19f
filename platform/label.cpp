// SPDX-License-Identifier: MIT
// TLabel over QLabel: caption, opaque colour, font, and the size of its text.
#include "platform/label.h"

#include "platform/form_values.h"

#include <QLabel>

namespace velmo_platform {

// Measuring a text loads its font. A label whose window is not on the screen yet is sized to
// its text when it is first shown, so the fonts of a dialog that never opens are never loaded.
class LabelWidget : public QLabel {
public:
    void FitToText() {
        if (window()->isVisible()) {
            resize(sizeHint());
        } else {
            fitPending_ = true;
        }
    }

protected:
    void showEvent(QShowEvent* event) override {
        if (fitPending_) {
            fitPending_ = false;
            resize(sizeHint());
        }
        QLabel::showEvent(event);
    }

private:
    bool fitPending_ = false;
};

} // namespace velmo_platform

TLabel::TLabel(TComponent* Owner) : TControl(Owner) {}

QWidget* TLabel::CreateWidget() {
    label_ = new velmo_platform::LabelWidget;
    label_->setTextFormat(Qt::PlainText);
    label_->setContentsMargins(0, 0, 0, 0);
    label_->setIndent(0);
    label_->setText(QString::fromStdString(caption_));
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
    } else if (key == "AutoSize") {
        autoSize_ = AsBool(property);
    } else {
        return TControl::SetProperty(property, handlers);
    }
    return true;
}

void TLabel::FontChanged() {
    TControl::FontChanged();
    if (autoSize_) {
        label_->FitToText();
    }
}
