// SPDX-License-Identifier: MIT
// Conversions of form-resource values, with a clear word when the kind is wrong.
#include "platform/form_values.h"

#include "platform/colors.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>

namespace {

// Turns the parsed value of a form property into a plain C++ value, or throws FormValueError
// naming the property and what was expected. Expect checks the kind before a payload is read.
// AsBool, AsColor and SetHas build on the simpler conversions, so a wrong kind surfaces from
// those.
[[noreturn]] void Wrong(const TFormProperty& property, const char* expected) {
    throw FormValueError("свойство " + property.name + ": ожидалось " + expected);
}

// The result refers into the property itself, so it lives no longer than the property does.
const TFormValue& Expect(const TFormProperty& property, TFormValue::Kind kind,
                         const char* expected) {
    if (property.value.kind != kind) {
        Wrong(property, expected);
    }
    return property.value;
}

} // namespace

int AsInt(const TFormProperty& property) {
    // The form keeps 64-bit integers, so the range is checked before narrowing: 3000000000 throws
    // instead of wrapping to a negative number.
    const auto value = Expect(property, TFormValue::Kind::Integer, "целое число").integer;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        Wrong(property, "целое число");
    }
    return static_cast<int>(value);
}

bool AsBool(const TFormProperty& property) {
    // The position in the list is the value: "False" gives 0, "True" gives 1, and another
    // identifier throws inside AsEnum.
    return AsEnum(property, {"False", "True"}) == 1;
}

std::string AsString(const TFormProperty& property) {
    return Expect(property, TFormValue::Kind::String, "строка").text;
}

std::string AsIdentifier(const TFormProperty& property) {
    return Expect(property, TFormValue::Kind::Identifier, "имя").text;
}

std::vector<std::string> AsSet(const TFormProperty& property) {
    return Expect(property, TFormValue::Kind::Set, "множество").items;
}

std::vector<std::string> AsStrings(const TFormProperty& property) {
    return Expect(property, TFormValue::Kind::StringList, "список строк").items;
}

TColor AsColor(const TFormProperty& property) {
    // A colour may be a number or a name; a number must fit an int, since it goes through AsInt.
    if (property.value.kind == TFormValue::Kind::Integer) {
        return static_cast<TColor>(AsInt(property));
    }
    static const std::map<std::string, TColor> named = {
        {"clBlack", clBlack},   {"clWhite", clWhite},           {"clBtnFace", clBtnFace},
        {"clWindow", clWindow}, {"clWindowText", clWindowText},
    };
    auto found = named.find(AsIdentifier(property));
    if (found == named.end()) {
        Wrong(property, "цвет");
    }
    return found->second;
}

int AsEnum(const TFormProperty& property, std::initializer_list<const char*> names) {
    const std::string identifier = AsIdentifier(property);
    int index = 0;
    for (const char* name : names) {
        // Compares contents, case included, so "true" does not match "True".
        if (identifier == name) {
            return index;
        }
        ++index;
    }
    Wrong(property, "одно из допустимых имён");
}

bool SetHas(const TFormProperty& property, std::initializer_list<const char*> names,
            const char* flag) {
    const std::vector<std::string> members = AsSet(property);
    for (const std::string& member : members) {
        // Checks every member before looking for the flag, so an unknown name throws even when the
        // flag is present. An empty set passes and yields false.
        if (std::none_of(names.begin(), names.end(),
                         [&](const char* name) { return member == name; })) {
            Wrong(property, "множество из допустимых имён");
        }
    }
    return std::find(members.begin(), members.end(), flag) != members.end();
}
