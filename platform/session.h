// SPDX-License-Identifier: MIT
// What the program asks of the desktop session as Qt starts: a display, and a message bus only
// where the session keeps one.
#pragma once

#include <memory>

class QApplication;

namespace velmo_platform {

// Qt's application object, on X11 or Wayland, whichever the session offers. When neither can
// be reached, one line on stderr names what was tried and the program ends with status 1.
std::unique_ptr<QApplication> StartToolkit(int& argc, char** argv);

} // namespace velmo_platform
