// SPDX-License-Identifier: MIT
// Running event handlers from the message loop, and reporting what escapes them.
#pragma once

#include <functional>

class Exception;

// Runs an event handler the way the message loop does: an exception it raises goes to the
// error reporter and the loop goes on. With no reporter installed, the exception passes on.
void Dispatch(const std::function<void()>& handler);

// The application installs its error box here for as long as it lives; an empty reporter
// removes it.
void SetErrorReporter(std::function<void(const Exception& error)> reporter);
