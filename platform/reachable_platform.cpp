// SPDX-License-Identifier: MIT
// A connection made and dropped again, to the server Qt would connect to, as Qt connects.
#include "platform/reachable_platform.h"

#include "platform/scarcity.h"

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <cerrno>

namespace velmo_platform {

namespace {

// DISPLAY names the server, as it does for Qt once the command line's -display is in it.
bool X11Reachable() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (error == XCB_CONN_CLOSED_MEM_INSUFFICIENT) {
        EndForWantOf("memory");
    }
    return error == 0;
}

bool WaylandReachable() {
    // A socket the compositor handed over is the connection itself: opening it here would use
    // it up before Qt could.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {
        return true;
    }
    if (!WaylandSocketFindable()) {
        return false;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        if (errno == ENOMEM) {
            EndForWantOf("memory");
        }
        return false;
    }
    wl_display_disconnect(display);
    return true;
}

} // namespace

bool WaylandSocketFindable() {
    return qgetenv("WAYLAND_DISPLAY").startsWith('/') ||
           !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR");
}

bool PlatformReachable(const QByteArray& platform) {
    if (platform.startsWith("xcb")) {
        return X11Reachable();
    }
    if (platform.startsWith("wayland")) {
        return WaylandReachable();
    }
    return true;
}

} // namespace velmo_platform
