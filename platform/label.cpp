// SPDX-License-Identifier: MIT
// TLabel over QLabel: caption, opaque colour, font, and the size of its text.
#include "platform/label.h"

#include "platform/colors.h"
#include "platform/form_values.h"

// Applies form properties to a QLabel, hands those it does not know to TControl, and leaves sizing
// until the label shows.
TLabel::TLabel(QWidget* parent) : QLabel(parent), TControl(static_cast<QLabel&>(*this)) {
    setTextFormat(Qt::PlainText);
}

bool TLabel::SetProperty(const TFormProperty& property, QObject& form) {
    const std::string& key = property.name;
    if (key == "Caption") {
        setText(QString::fromStdString(AsString(property)));
    } else if (key == "Color") {
        SetPaletteColor(*this, QPalette::Window, AsColor(property));
        // Without this Qt would not paint the label's own background, and the colour would stay
        // unseen.
        setAutoFillBackground(true);
    } else {
        return TControl::SetProperty(property, form);
    }
    return true;
}

void TLabel::showEvent(QShowEvent* event) {
    // Measured again at each show, so a caption set while hidden still fits.
    resize(sizeHint());
    QLabel::showEvent(event);
}
