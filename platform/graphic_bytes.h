// SPDX-License-Identifier: MIT
// Refusing bytes that are not the picture they claim, with a message naming them.
#pragma once

#include "platform/exception.h"

#include <string>
#include <string_view>

[[noreturn]] inline void InvalidGraphic(std::string_view origin, const std::string& what) {
    throw EInvalidGraphic(std::string(origin) + ": " + what);
}
