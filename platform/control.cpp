// SPDX-License-Identifier: MIT
// Placement, visibility and font of the controls read from a form resource.
#include "platform/control.h"

#include "platform/form_values.h"

#include <QWidget>

TControl::TControl(TComponent* Owner, QWidget* widget) : TComponent(Owner), widget_(widget) {}

TControl::~TControl() {
    delete widget_;
}

int TControl::Left() const {
    return widget_->x();
}
int TControl::Top() const {
    return widget_->y();
}
int TControl::Width() const {
    return widget_->width();
}
int TControl::Height() const {
    return widget_->height();
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    widget_->setVisible(visible);
}

bool TControl::SetProperty(const TFormProperty& property, const THandlerTable& handlers) {
    const std::string& key = property.name;
    QRect geometry = widget_->geometry();
    if (key == "Left") {
        geometry.moveLeft(AsInt(property));
    } else if (key == "Top") {
        geometry.moveTop(AsInt(property));
    } else if (key == "Width") {
        geometry.setWidth(AsInt(property));
    } else if (key == "Height") {
        geometry.setHeight(AsInt(property));
    } else if (key == "Visible") {
        visible_ = AsBool(property);
        return true;
    } else if (key == "Align") {
        align_ = static_cast<TAlign>(AsEnum(property, {"alNone", "alTop", "alClient"}));
        return true;
    } else if (key == "TabOrder") {
        AsInt(property); // the order of the form resource is the tab order already
        return true;
    } else if (Font.SetProperty(property)) {
        return true;
    } else {
        return TComponent::SetProperty(property, handlers);
    }
    widget_->setGeometry(geometry);
    return true;
}

bool TControl::InsertChild(TComponent* child) {
    auto* control = dynamic_cast<TControl*>(child);
    if (!control || !ContainerWidget()) {
        return false;
    }
    control->parent_ = this;
    control->widget_->setParent(ContainerWidget());
    return true;
}

TOwningForm* TControl::OwningForm() const {
    return dynamic_cast<TOwningForm*>(Owner());
}

void TControl::Loaded() {
    FontChanged();
    ApplyAlign();
    widget_->setVisible(visible_);
}

void TControl::FontChanged() {
    widget_->setFont(Font.ToQFont());
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(Font.Color));
    palette.setColor(QPalette::ButtonText, ToQColor(Font.Color));
    widget_->setPalette(palette);
}

void TControl::ApplyAlign() {
    QWidget* container = widget_->parentWidget();
    if (!container || align_ == alNone) {
        return;
    }
    const QRect area = container->rect();
    QRect geometry = widget_->geometry();
    switch (align_) {
    case alClient:
        geometry = area;
        break;
    case alTop:
        geometry = QRect(area.left(), area.top(), area.width(), geometry.height());
        break;
    case alNone:
        break;
    }
    widget_->setGeometry(geometry);
}
