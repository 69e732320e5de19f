// SPDX-License-Identifier: MIT
// Finding a handler among the form class's slots by name, and running it where Qt cannot
// carry an exception: Qt Widgets are built without exception handling.
#include "platform/handler.h"

#include "platform/application.h"
#include "platform/form_values.h"

#include <QMetaMethod>
#include <QObject>

THandler::THandler(QObject& form, const TFormProperty& property, const char* parameters) {
    const std::string name = AsIdentifier(property);
    const QMetaObject* meta = form.metaObject();
    bool named = false;
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Slot || method.name() != name.c_str()) {
            continue;
        }
        named = true;
        if (method.methodSignature() == QByteArray(name.c_str()) + parameters) {
            form_ = &form;
            index_ = i;
            return;
        }
    }
    if (!named) {
        throw FormValueError("обработчик " + name + " не найден");
    }
    throw FormValueError("обработчик " + name + " не подходит к событию " + property.name);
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
