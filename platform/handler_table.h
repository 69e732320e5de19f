// SPDX-License-Identifier: MIT
// The event handlers a form class offers by name, which its form resource binds to events.
#pragma once

#include "platform/events.h"

#include <map>
#include <string>
#include <variant>

struct TFormProperty;

class THandlerTable {
public:
    using THandler = std::variant<TNotifyEvent, TMouseEvent, TKeyEvent, TCloseEvent>;

    void Register(const std::string& name, THandler handler);

    // The handler the property names, of the event's type. Raises FormValueError when there
    // is none of that name or it is of another type.
    TNotifyEvent NotifyHandler(const TFormProperty& property) const;
    TMouseEvent MouseHandler(const TFormProperty& property) const;
    TKeyEvent KeyHandler(const TFormProperty& property) const;
    TCloseEvent CloseHandler(const TFormProperty& property) const;

private:
    template <class Event> Event Find(const TFormProperty& property) const;

    std::map<std::string, THandler, std::less<>> handlers_;
};
