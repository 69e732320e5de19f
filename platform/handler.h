// SPDX-License-Identifier: MIT
// A form's event handler as its form resource names it: one of the form class's slots.
#pragma once

class QObject;
struct TFormProperty;

class THandler {
public:
    THandler() = default;
    // The slot of `form` that the property names, taking `parameters` ("()", "(QKeyEvent*)").
    // Raises FormValueError when the form class has no such slot.
    THandler(QObject& form, const TFormProperty& property, const char* parameters);

    explicit operator bool() const { return form_ != nullptr; }

    // Runs the slot, if there is one, with Qt's own event or nothing. An exception that escapes
    // it is shown by the application's error box, and the message loop goes on.
    template <class... Arguments> void operator()(Arguments*... arguments) const {
        // As Qt passes a slot's arguments: a place for the result, then where each one is.
        void* slotArguments[] = {nullptr, &arguments...};
        Call(slotArguments);
    }

private:
    void Call(void** arguments) const;

    QObject* form_ = nullptr;
    int index_ = -1;
};
