// SPDX-License-Identifier: MIT
// The steps of the program's entry point, for main() and for tests that run the whole game.
#pragma once

// Initializes the application and creates the main window, then the About and Help windows
// hidden, in the order of the start. Needs the TApplication to exist; what the platform
// raises passes on.
void CreateWindows();

// CreateWindows and then the message loop; an exception of the platform's family that
// escapes is shown.
void RunProgram();
