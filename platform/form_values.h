// SPDX-License-Identifier: MIT
// Reading typed settings out of the values of a form resource.
#pragma once

#include "platform/exception.h"
#include "platform/form_text.h"

#include <QColor>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// A value of the wrong kind for its property; the form reader adds the resource and line.
class FormValueError : public Exception {
public:
    using Exception::Exception;
};

// Raises FormValueError: the property wants a value of another kind, said by `expected`.
[[noreturn]] void WrongValue(const TFormProperty& property, std::string_view expected);

int AsInt(const TFormProperty& property);
bool AsBool(const TFormProperty& property);
std::string AsString(const TFormProperty& property);
std::string AsIdentifier(const TFormProperty& property);
std::vector<std::string> AsStrings(const TFormProperty& property);
// One of the desktop's colours, which follow the widget style, or a colour Qt knows by its name.
QColor AsColor(const TFormProperty& property);

// The identifier's position among `names`, e.g. an enumeration's value.
int AsEnum(const TFormProperty& property, std::initializer_list<const char*> names);
// True when `flag` is in the set; every member must be one of `names`.
bool SetHas(const TFormProperty& property, std::initializer_list<const char*> names,
            const char* flag);
