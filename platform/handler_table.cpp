// SPDX-License-Identifier: MIT
// Looking up a form resource's handler names, with errors that say which name and event.
#include "platform/handler_table.h"

#include "platform/form_values.h"

// Keeps a form's callbacks by name and finds the one a property's identifier names. The typed
// lookups share Find, which throws FormValueError for an unknown name or another event type, so
// handlers must be registered before they are looked up.
void THandlerTable::Register(const std::string& name, THandler handler) {
    // Registering a name again replaces its earlier handler.
    handlers_[name] = std::move(handler);
}

template <class Event> Event THandlerTable::Find(const TFormProperty& property) const {
    const std::string name = AsIdentifier(property);
    auto found = handlers_.find(name);
    if (found == handlers_.end()) {
        throw FormValueError("обработчик " + name + " не найден");
    }
    // get_if yields null when the variant holds another type, which leads to the error below.
    if (const Event* handler = std::get_if<Event>(&found->second)) {
        return *handler;
    }
    throw FormValueError("обработчик " + name + " не подходит к событию " + property.name);
}

TNotifyEvent THandlerTable::NotifyHandler(const TFormProperty& property) const {
    return Find<TNotifyEvent>(property);
}

TMouseEvent THandlerTable::MouseHandler(const TFormProperty& property) const {
    return Find<TMouseEvent>(property);
}

TKeyEvent THandlerTable::KeyHandler(const TFormProperty& property) const {
    return Find<TKeyEvent>(property);
}

TCloseEvent THandlerTable::CloseHandler(const TFormProperty& property) const {
    return Find<TCloseEvent>(property);
}
