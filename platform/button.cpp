// SPDX-License-Identifier: MIT
// TButton over QPushButton: Enter or Space presses it while it has the focus.
#include "platform/button.h"

#include "platform/form_values.h"

#include <QDialog>

TButton::TButton(QWidget* parent)
    : QPushButton(parent), TControl(static_cast<QPushButton&>(*this)) {
    connect(this, &QPushButton::clicked, this, [this] {
        OnClick();
        // Read after OnClick, so the handler can still set or clear ModalResult. With mrNone the
        // form stays open, and in a window that is not a QDialog the button only runs its handler.
        if (auto* form = qobject_cast<QDialog*>(window()); form && ModalResult != mrNone) {
            form->done(ModalResult);
        }
    });
}

// Handles the button's own properties and leaves other names to TControl, whose answer is passed
// on.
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
