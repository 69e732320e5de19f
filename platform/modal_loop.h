// SPDX-License-Identifier: MIT
// Showing a window modally: over the disabled rest of the program until a result ends it.
#pragma once

#include "platform/events.h"

#include <functional>

class QEventLoop;
class QWidget;

namespace velmo_platform {

class ModalLoop {
public:
    // Makes `window` modal over the program, runs `show`, and waits until End gives a result
    // other than mrNone; then runs `hide` and gives the activation back to the window that
    // had it. Returns the result.
    TModalResult Run(QWidget* window, const std::function<void()>& show,
                     const std::function<void()>& hide);
    // Sets the result; one other than mrNone ends the wait under way.
    void End(TModalResult result);

    bool Running() const { return loop_ != nullptr; }
    TModalResult Result() const { return result_; }

private:
    QEventLoop* loop_ = nullptr;
    TModalResult result_ = mrNone;
};

} // namespace velmo_platform
