// SPDX-License-Identifier: MIT
// TButton over QPushButton: Enter or Space presses it while it has the focus.
#include "platform/button.h"

#include "platform/form.h"
#include "platform/form_values.h"

TButton::TButton(QWidget* parent)
    : QPushButton(parent), TControl(static_cast<QPushButton&>(*this)) {
    // Outside a QDialog, Qt only lets Enter press a focused button that is auto-default.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] {
        OnClick();
        if (auto* form = dynamic_cast<TForm*>(window()); form && ModalResult != mrNone) {
            form->SetModalResult(ModalResult);
        }
    });
}

bool TButton::SetProperty(const TFormProperty& property, QObject& form) {
    const std::string& key = property.name;
    if (key == "Caption") {
        setText(QString::fromStdString(AsString(property)));
    } else if (key == "ModalResult") {
        ModalResult = AsInt(property);
    } else if (key == "OnClick") {
        OnClick = THandler(form, property, "()");
    } else {
        return TControl::SetProperty(property, form);
    }
    return true;
}
