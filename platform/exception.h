// SPDX-License-Identifier: MIT
// The exception family the platform raises and the application's error box shows.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A named resource (bitmap, icon, form) is not part of the program.
class EResNotFound : public Exception {
public:
    using Exception::Exception;
};

// A form resource that cannot be read: bad syntax, unknown class, property or handler.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

// A bitmap resource whose bytes are not a bitmap the platform can load.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};
