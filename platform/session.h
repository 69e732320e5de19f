// SPDX-License-Identifier: MIT
// What the program asks of the desktop session as Qt starts: a display, and a message bus only
// where the session keeps one.
#pragma once

#include <memory>

class QApplication;

namespace velmo_platform {

// Qt's application object, on the first platform the session offers whose display server
// answers, X11 or Wayland. When none answers, one line on stderr names what was tried, and there
// is no application object: the caller ends the program.
std::unique_ptr<QApplication> StartToolkit(int& argc, char** argv);

} // namespace velmo_platform
