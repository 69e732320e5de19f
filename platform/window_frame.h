// SPDX-License-Identifier: MIT
// What surrounds a window's client area and where the window first appears, on X11 and Wayland:
// what Qt leaves to the program, as the frame Qt draws where a compositor draws none offers
// maximising to every window, and Qt places a new window by no frame it knows before mapping it.
#pragma once

#include <Qt>

class QWidget;

namespace velmo_platform {

// Sets the window's flags. On Wayland the compositor is asked to draw the frame; where it
// declines or offers none, the window goes frameless and carries a title bar of its own, with
// only the buttons the flags name (Qt's own frame, where Qt draws one, offers minimise and
// maximise to every window). Maximising and full screen are refused on every platform, and a
// window keeps the size it was built with whatever size the window system asks.
// Once for each window, as it is made.
void SetWindowFrame(QWidget* window, Qt::WindowFlags flags);

// Before the window is first shown: it becomes transient for `owner`, so that the window
// manager or compositor keeps it with the owner and never minimises it on its own.
void SetTransientOwner(QWidget* window, QWidget* owner);

// Before the window is first shown: moves it so that its frame, as the window manager will
// draw it, is centred on the screen. Where an X11 window manager is asked how wide that frame
// is, its answer is awaited for a moment, with every event but the player's input handled
// meanwhile.
void CentreOnScreen(QWidget* window);

} // namespace velmo_platform
