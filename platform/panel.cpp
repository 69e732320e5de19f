// SPDX-License-Identifier: MIT
// TPanel over QFrame: a one-pixel raised bevel in the button-face colour.
#include "platform/panel.h"

#include "platform/form_values.h"

TPanel::TPanel(QWidget* parent) : QFrame(parent), TControl(static_cast<QFrame&>(*this)) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

bool TPanel::SetProperty(const TFormProperty& property, QObject& form) {
    const std::string& key = property.name;
    if (key == "BevelOuter") {
        const int bevel = AsEnum(property, {"bvNone", "bvLowered", "bvRaised"});
        setFrameShape(bevel == 0 ? QFrame::NoFrame : QFrame::Panel);
        setFrameShadow(bevel == 1 ? QFrame::Sunken : QFrame::Raised);
    } else if (key == "BevelWidth") {
        setLineWidth(AsInt(property));
    } else if (key == "Caption") {
        // The panel only frames its picture; a caption would be drawn under it.
        if (!AsString(property).empty()) {
            throw FormValueError("надпись на панели не поддерживается");
        }
    } else {
        return TControl::SetProperty(property, form);
    }
    return true;
}
