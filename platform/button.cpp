// SPDX-License-Identifier: MIT
// TButton over QPushButton: Enter or Space presses it while it has the focus.
#include "platform/button.h"

#include "platform/dispatch.h"
#include "platform/form_values.h"
#include "platform/handler_table.h"

#include <QPushButton>

TButton::TButton(TComponent* Owner) : TControl(Owner) {}

QWidget* TButton::CreateWidget() {
    auto* button = new QPushButton(QString::fromStdString(caption_));
    // Outside a QDialog, Qt only lets Enter press a focused button that is auto-default.
    button->setAutoDefault(true);
    QObject::connect(button, &QPushButton::clicked, [this] { Click(); });
    return button;
}

void TButton::Click() {
    Dispatch([this] {
        if (OnClick) {
            OnClick(this);
        }
        if (TOwningForm* form = OwningForm(); form && ModalResult != mrNone) {
            form->SetModalResult(ModalResult);
        }
    });
}

bool TButton::SetProperty(const TFormProperty& property, const THandlerTable& handlers) {
    const std::string& key = property.name;
    if (key == "Caption") {
        caption_ = AsString(property);
    } else if (key == "ModalResult") {
        ModalResult = AsInt(property);
    } else if (key == "OnClick") {
        OnClick = handlers.NotifyHandler(property);
    } else {
        return TControl::SetProperty(property, handlers);
    }
    return true;
}
