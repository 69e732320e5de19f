// SPDX-License-Identifier: MIT
// What a form's window tells the form as the window system's events arrive.
#pragma once

#include "platform/events.h"

namespace velmo_platform {

class FormWindowEvents {
public:
    virtual void HandleShow() = 0;
    virtual void HandleActivate() = 0;
    virtual void HandlePaint() = 0;
    // A key that no control of the window took; true when the form used it.
    virtual bool HandleKeyDown(TKey key, TShiftState shift) = 0;
    // True when the window may close now.
    virtual bool HandleCloseRequest() = 0;

protected:
    ~FormWindowEvents() = default;
};

} // namespace velmo_platform
