// SPDX-License-Identifier: MIT
// Whether the Wayland compositor draws the frames of the program's windows.
#pragma once

namespace velmo_platform {

// Asks the compositor, on a connection of the program's own, what it answers a window that
// leaves the choice of its frame to it, as Qt's windows do (xdg-decoration): true where it
// draws the frame itself, false where it declines or offers no such frame, or no compositor is
// reached. Qt keeps that answer to itself, so the program asks with a window of its own that
// is never shown.
bool CompositorDrawsFrames();

} // namespace velmo_platform
