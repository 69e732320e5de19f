// SPDX-License-Identifier: MIT
// TPanel over QFrame: a one-pixel raised bevel in the button-face colour.
#include "platform/panel.h"

#include "platform/form_values.h"

#include <QFrame>

TPanel::TPanel(TComponent* Owner)
    : TControl(Owner, new QFrame), frame_(static_cast<QFrame*>(Widget())) {
    frame_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame_->setLineWidth(1);
    frame_->setAutoFillBackground(true);
    frame_->setBackgroundRole(QPalette::Button);
    frame_->setFocusPolicy(Qt::NoFocus);
}

bool TPanel::SetProperty(const TFormProperty& property, const THandlerTable& handlers) {
    const std::string& key = property.name;
    if (key == "BevelOuter") {
        const int bevel = AsEnum(property, {"bvNone", "bvLowered", "bvRaised"});
        frame_->setFrameShadow(bevel == 1 ? QFrame::Sunken : QFrame::Raised);
        frame_->setFrameShape(bevel == 0 ? QFrame::NoFrame : QFrame::Panel);
    } else if (key == "BevelWidth") {
        frame_->setLineWidth(AsInt(property));
    } else if (key == "Caption") {
        // The panel only frames its picture; a caption would be drawn under it.
        if (!AsString(property).empty()) {
            throw FormValueError("надпись на панели не поддерживается");
        }
    } else {
        return TControl::SetProperty(property, handlers);
    }
    return true;
}
