// SPDX-License-Identifier: MIT
// What the program does when the machine cannot give it what it needs to start: memory or a
// thread. One line on stderr names what was missing, and the program ends
// with status 1, rather than hanging, crashing or leaving a core file.
#pragma once

#include <QString>

namespace velmo_platform {

// Before Qt starts: makes sure the address space holds what the start needs, and ends plainly
// where it does not; from then on a failed allocation ends the program the same way.
void EndPlainlyWhenShort();

// Whether a message of Qt's tells of a thread it could not start, which Qt would wait for for good.
bool QtCouldNotStartAThread(const QString& message);

// One line, beginning with the program's name, naming what could not be had, then status 1.
[[noreturn]] void EndForWantOf(const char* what);

// After the main window is first shown: a fault no longer means a start that ran out of memory,
// and takes its ordinary course.
void StartIsOver();

} // namespace velmo_platform
