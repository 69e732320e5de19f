// SPDX-License-Identifier: MIT
// Event handlers' exceptions, standard ones included, handed to the installed reporter.
#include "platform/dispatch.h"

#include "platform/exception.h"

#include <exception>

namespace {

// Being local to the function, the reporter is constructed on first use, whatever the order in
// which other statics are initialised.
std::function<void(const Exception&)>& ErrorReporter() {
    static std::function<void(const Exception&)> reporter;
    return reporter;
}

} // namespace

void Dispatch(const std::function<void()>& handler) {
    if (!ErrorReporter()) {
        handler();
        return;
    }
    try {
        handler();
    } catch (const Exception& error) {
        ErrorReporter()(error);
    } catch (const std::exception& error) {
        // Exception derives from std::exception and so has to be caught first; other standard
        // exceptions are wrapped to give the reporter a single type.
        ErrorReporter()(Exception(error.what()));
    }
}

void SetErrorReporter(std::function<void(const Exception& error)> reporter) {
    ErrorReporter() = std::move(reporter);
}
