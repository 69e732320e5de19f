// SPDX-License-Identifier: MIT
// Conversions of form-resource values, with a clear word when the kind is wrong.
#include "platform/form_values.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

// Turns a property's parsed value into the C++ type a part asks for, or raises FormValueError
// naming the property and what was expected. Expect checks the value's kind for the getters, and
// those for colours, booleans and enumerations build on AsIdentifier. Nothing is kept between
// calls, and the errors carry no line: the form builder adds it.
void WrongValue(const TFormProperty& property, std::string_view expected) {
    throw FormValueError("свойство " + property.name + ": ожидалось " + std::string(expected));
}

namespace {

// The reference points into `property`, so the getters return copies of what they take from it.
const TFormValue& Expect(const TFormProperty& property, TFormValue::Kind kind,
                         const char* expected) {
    if (property.value.kind != kind) {
        WrongValue(property, expected);
    }
    return property.value;
}

} // namespace

int AsInt(const TFormProperty& property) {
    // The reader takes no number beyond 32 bits.
    return static_cast<int>(Expect(property, TFormValue::Kind::Integer, "целое число").integer);
}

bool AsBool(const TFormProperty& property) {
    // The position in the list is the value: False is 0, True is 1. Case counts, so "true" is an
    // error.
    return AsEnum(property, {"False", "True"}) == 1;
}

std::string AsString(const TFormProperty& property) {
    return Expect(property, TFormValue::Kind::String, "строка").text;
}

std::string AsIdentifier(const TFormProperty& property) {
    return Expect(property, TFormValue::Kind::Identifier, "имя").text;
}

std::vector<std::string> AsStrings(const TFormProperty& property) {
    return Expect(property, TFormValue::Kind::StringList, "список строк").items;
}

QColor AsColor(const TFormProperty& property) {
    const std::string name = AsIdentifier(property);
    // The desktop colours come first, as their names mean nothing to Qt. They are read from the
    // palette at the time of the call.
    if (name == "clBtnFace") {
        return QGuiApplication::palette().color(QPalette::Button);
    }
    if (name == "clWindowText") {
        return QGuiApplication::palette().color(QPalette::WindowText);
    }
    // The plain colours are Qt's by their names: clBlack is black.
    const QColor color = name.rfind("cl", 0) == 0 ? QColor::fromString(name.substr(2)) : QColor();
    // Reached with an invalid colour both by a name without "cl" and by one Qt does not know after
    // it.
    if (!color.isValid()) {
        WrongValue(property, "цвет");
    }
    return color;
}

int AsEnum(const TFormProperty& property, std::initializer_list<const char*> names) {
    // Compares the text, not the pointers, as one side is a std::string.
    const auto found = std::find(names.begin(), names.end(), AsIdentifier(property));
    if (found == names.end()) {
        WrongValue(property, "одно из допустимых имён");
    }
    return static_cast<int>(found - names.begin());
}

bool SetHas(const TFormProperty& property, std::initializer_list<const char*> names,
            const char* flag) {
    const std::vector<std::string> members =
        Expect(property, TFormValue::Kind::Set, "множество").items;
    // All members are checked before the answer, so an unknown one raises even when `flag` is
    // present. `flag` must itself be among `names`, or the result can never be true.
    for (const std::string& member : members) {
        if (std::find(names.begin(), names.end(), member) == names.end()) {
            WrongValue(property, "множество из допустимых имён");
        }
    }
    return std::find(members.begin(), members.end(), flag) != members.end();
}
