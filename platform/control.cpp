// SPDX-License-Identifier: MIT
// Placement and font of the controls read from a form file.
#include "platform/control.h"

#include "platform/font.h"
#include "platform/form_values.h"

bool TControl::SetProperty(const TFormProperty& property, QObject&) {
    const std::string& key = property.name;
    if (key == "Left") {
        widget_.move(AsInt(property), widget_.y());
    } else if (key == "Top") {
        widget_.move(widget_.x(), AsInt(property));
    } else if (key == "Width") {
        widget_.resize(AsInt(property), widget_.height());
    } else if (key == "Height") {
        widget_.resize(widget_.width(), AsInt(property));
    } else if (key == "Align") {
        align_ = static_cast<TAlign>(AsEnum(property, {"alNone", "alTop", "alClient"}));
    } else if (key == "TabOrder") {
        AsInt(property); // the order of the form file is the tab order already
    } else {
        return SetFontProperty(widget_, property);
    }
    return true;
}

bool TControl::InsertChild(TFormPart& child) {
    // Made inside Container() in the form file's order, the widgets are in its tab order too.
    return dynamic_cast<TControl*>(&child) != nullptr;
}

void TControl::ApplyAlign() {
    QWidget* container = widget_.parentWidget();
    if (!container || align_ == alNone) {
        return;
    }
    const QRect area = container->rect();
    widget_.setGeometry(area.left(), area.top(), area.width(),
                        align_ == alClient ? area.height() : widget_.height());
}
