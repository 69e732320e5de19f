// SPDX-License-Identifier: MIT
// Whether a platform Qt may start on has a display server that answers, asked before Qt starts.
#pragma once

#include <QByteArray>

struct xcb_connection_t;
struct wl_display;

namespace velmo_platform {

// The display server a platform named as in QT_QPA_PLATFORM connects to: X11 for "xcb",
// Wayland for "wayland" and its kinds, none for the others, such as "offscreen".
enum class DisplayServer { X11, Wayland, None };
DisplayServer ServerOf(const QByteArray& platform);

// Whether libwayland can find the compositor's socket at all: by a path in WAYLAND_DISPLAY or
// in the runtime folder. Without either it would only print a complaint of its own.
bool WaylandSocketFindable();

// A connection to the display server of a platform named as in QT_QPA_PLATFORM, made with the
// library Qt's own platform plugin connects with. A platform without a server counts as
// answered. Kept
// until Qt has a connection of its own: an X server that sees its last client leave resets,
// and a client that connects meanwhile waits some 40 ms for it.
class DisplayConnection {
public:
    explicit DisplayConnection(QByteArray platform);
    ~DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

    bool Answered() const { return answered_; }
    const QByteArray& Platform() const { return platform_; }

private:
    QByteArray platform_;
    xcb_connection_t* x11_ = nullptr;
    wl_display* wayland_ = nullptr;
    bool answered_ = true;
};

} // namespace velmo_platform
