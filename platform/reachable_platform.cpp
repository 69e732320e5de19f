// SPDX-License-Identifier: MIT
// A connection to the server Qt would connect to, made as Qt makes it.
#include "platform/reachable_platform.h"

#include "platform/scarcity.h"

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <utility>

namespace velmo_platform {

bool WaylandSocketFindable() {
    return qgetenv("WAYLAND_DISPLAY").startsWith('/') ||
           !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR");
}

DisplayServer ServerOf(const QByteArray& platform) {
    if (platform.startsWith("xcb")) {
        return DisplayServer::X11;
    }
    return platform.startsWith("wayland") ? DisplayServer::Wayland : DisplayServer::None;
}

DisplayConnection::DisplayConnection(QByteArray platform) : platform_(std::move(platform)) {
    const DisplayServer server = ServerOf(platform_);
    if (server == DisplayServer::X11) {
        // DISPLAY names the server, as it does for Qt once the command line's -display is in it.
        x11_ = xcb_connect(nullptr, nullptr);
        const int error = xcb_connection_has_error(x11_);
        if (error == XCB_CONN_CLOSED_MEM_INSUFFICIENT) {
            EndForWantOf("memory");
        }
        answered_ = error == 0;
    } else if (server == DisplayServer::Wayland) {
        // A socket the compositor handed over is the connection itself: opening it here would
        // use it up before Qt could.
        if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {
            return;
        }
        if (!WaylandSocketFindable()) {
            answered_ = false;
            return;
        }
        wayland_ = wl_display_connect(nullptr);
        if (!wayland_ && errno == ENOMEM) {
            EndForWantOf("memory");
        }
        answered_ = wayland_ != nullptr;
    }
}

DisplayConnection::~DisplayConnection() {
    if (x11_) {
        xcb_disconnect(x11_);
    }
    if (wayland_) {
        wl_display_disconnect(wayland_);
    }
}

} // namespace velmo_platform
