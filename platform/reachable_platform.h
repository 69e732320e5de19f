// SPDX-License-Identifier: MIT
// Whether a platform Qt may start on has a display server that answers, asked before Qt starts.
#pragma once

#include <QByteArray>

namespace velmo_platform {

// Whether libwayland can find the compositor's socket at all: by a path in WAYLAND_DISPLAY or
// in the runtime folder. Without either it would only print a complaint of its own.
bool WaylandSocketFindable();

// Whether the display server of the platform named as in QT_QPA_PLATFORM answers, asked with
// the library Qt's own platform plugin connects with: X11 for "xcb", Wayland for "wayland" and
// its kinds. Any other platform, such as "offscreen", needs no server and counts as reachable.
bool PlatformReachable(const QByteArray& platform);

} // namespace velmo_platform
