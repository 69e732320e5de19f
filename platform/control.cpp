// SPDX-License-Identifier: MIT
// Placement, visibility and font of the controls read from a form resource.
#include "platform/control.h"

#include "platform/form_values.h"

#include <QWidget>

TControl::TControl(TComponent* Owner) : TComponent(Owner) {}

TControl::~TControl() {
    // Deleting a QWidget deletes its child widgets too, so a control that owns others must call
    // DestroyComponents() in its own destructor; the base class would do it only after this line.
    delete widget_;
}

int TControl::Left() const {
    return widget_ ? widget_->x() : bounds_.x();
}
int TControl::Top() const {
    return widget_ ? widget_->y() : bounds_.y();
}
int TControl::Width() const {
    return widget_ ? widget_->width() : bounds_.width();
}
int TControl::Height() const {
    return widget_ ? widget_->height() : bounds_.height();
}

void TControl::SetVisible(bool visible) {
    // A control that is hidden needs no widget yet; one that is shown does, made as it was.
    if (visible) {
        Widget();
    }
    visible_ = visible;
    if (widget_) {
        widget_->setVisible(visible);
    }
}

QWidget* TControl::Widget() const {
    if (!widget_) {
        // Asking for one control's widget makes those of the whole form. The result stays null
        // when the owner is no form and the class does not make its own.
        const_cast<TControl*>(this)->CreateFormWidgets();
    }
    return widget_;
}

void TControl::CreateFormWidgets() {
    if (TOwningForm* form = OwningForm()) {
        form->CreateWidgets();
    }
}

bool TControl::SetProperty(const TFormProperty& property, const THandlerTable& handlers) {
    const std::string& key = property.name;
    if (key == "Left") {
        bounds_.moveLeft(AsInt(property));
    } else if (key == "Top") {
        bounds_.moveTop(AsInt(property));
    } else if (key == "Width") {
        bounds_.setWidth(AsInt(property));
    } else if (key == "Height") {
        bounds_.setHeight(AsInt(property));
    } else if (key == "Align") {
        // The cast needs the names listed in the order of TAlign.
        align_ = static_cast<TAlign>(AsEnum(property, {"alNone", "alTop", "alClient"}));
    } else if (key == "TabOrder") {
        AsInt(property); // the order of the form resource is the tab order already
    } else if (!Font.SetProperty(property)) {
        return TComponent::SetProperty(property, handlers);
    }
    return true;
}

bool TControl::InsertChild(TComponent* child) {
    auto* control = dynamic_cast<TControl*>(child);
    if (!control) {
        return false;
    }
    // This sets only where the child is shown; its owner still deletes it.
    control->parent_ = this;
    return true;
}

TOwningForm* TControl::OwningForm() const {
    return dynamic_cast<TOwningForm*>(Owner());
}

void TControl::MakeWidget() {
    widget_ = CreateWidget();
    // Made in the order of the form resource, the widgets are in its tab order too.
    if (parent_) {
        // The parent's widget must exist by now, or the default ContainerWidget() would start
        // making the form's widgets again. Qt hides a widget and moves it to (0, 0) when its
        // parent changes, so the geometry is set afterwards and the visibility in WidgetCreated().
        widget_->setParent(parent_->ContainerWidget());
        widget_->setGeometry(bounds_);
    }
}

void TControl::WidgetCreated() {
    // The font goes first because a derived class may resize the widget to its text; alTop then
    // keeps that height, and alClient overrides it.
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
    // In a 300 by 200 container, a control of 80 by 25 at (10, 40) becomes 300 by 25 at (0, 0)
    // with alTop, and 300 by 200 with alClient.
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
