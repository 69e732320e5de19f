// SPDX-License-Identifier: MIT
// The parsed form of a window's form resource: objects, their properties and children.
#pragma once

#include "platform/exception.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TFormValue {
    enum class Kind { Integer, String, Identifier, Set, StringList };
    Kind kind = Kind::Integer;
    std::int64_t integer = 0;
    std::string text;               // String (UTF-8) or Identifier
    std::vector<std::string> items; // Set: identifiers; StringList: UTF-8 strings
};

struct TFormProperty {
    std::string name; // dotted, e.g. "Font.Height"
    TFormValue value;
    int line = 0;
};

struct TFormObject {
    std::string name;
    std::string className;
    int line = 0;
    std::vector<TFormProperty> properties;
    std::vector<TFormObject> children;
};

// The error for a fault at a line of a form resource, worded "<resource>, строка <line>: <what>".
EReadError FormReadError(std::string_view resourceName, int line, std::string_view what);

// Parses the text of a form resource (code page 1251). Any fault, a byte the code page leaves
// undefined among them, raises EReadError whose
// message names the resource and the line.
TFormObject ParseFormText(std::string_view resourceName, std::string_view bytes);
