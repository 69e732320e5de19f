// SPDX-License-Identifier: MIT
// TPanel over QFrame: a one-pixel raised bevel in the button-face colour.
#include "platform/panel.h"

#include "platform/form_values.h"

#include <QFrame>

TPanel::TPanel(TComponent* Owner) : TControl(Owner) {}

QWidget* TPanel::CreateWidget() {
    auto* frame = new QFrame;
    frame->setFrameShadow(bevelOuter_ == bvLowered ? QFrame::Sunken : QFrame::Raised);
    frame->setFrameShape(bevelOuter_ == bvNone ? QFrame::NoFrame : QFrame::Panel);
    frame->setLineWidth(bevelWidth_);
    frame->setAutoFillBackground(true);
    frame->setBackgroundRole(QPalette::Button);
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}

bool TPanel::SetProperty(const TFormProperty& property, const THandlerTable& handlers) {
    const std::string& key = property.name;
    if (key == "BevelOuter") {
        bevelOuter_ = static_cast<Bevel>(AsEnum(property, {"bvNone", "bvLowered", "bvRaised"}));
    } else if (key == "BevelWidth") {
        bevelWidth_ = AsInt(property);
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
