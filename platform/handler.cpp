// SPDX-License-Identifier: MIT
// Finding a handler among the form class's slots by name, and running it where Qt cannot
// carry an exception: Qt Widgets are built without exception handling.
#include "platform/handler.h"

#include "platform/application.h"
#include "platform/form_values.h"

#include <QObject>

THandler::THandler(QObject& form, const TFormProperty& property, const char* parameters)
    : form_(&form) {
    const std::string slot = AsIdentifier(property) + parameters;
    index_ = form.metaObject()->indexOfSlot(slot.c_str());
    if (index_ < 0) {
        throw FormValueError("у формы нет обработчика " + slot + " для события " + property.name);
    }
}

void THandler::Call(void** arguments) const {
    if (!form_) {
        return;
    }
    try {
        QMetaObject::metacall(form_, QMetaObject::InvokeMetaMethod, index_, arguments);
    } catch (...) {
        if (!Application) {
            throw;
        }
        Application->HandleException();
    }
}
