// SPDX-License-Identifier: MIT
// What a form's window tells the form as the window system's events arrive.
#pragma once

class QKeyEvent;

namespace velmo_platform {

class FormWindowEvents {
public:
    virtual void HandleShow() = 0;
    virtual void HandleActivate() = 0;
    virtual void HandlePaint() = 0;
    // A key that no control of the window took; the form accepts it if it used it.
    virtual void HandleKeyDown(QKeyEvent* event) = 0;
    // True when the window may close now.
    virtual bool HandleCloseRequest() = 0;

protected:
    ~FormWindowEvents() = default;
};

} // namespace velmo_platform
