// SPDX-License-Identifier: MIT
// The steps of the program's entry point, for main() and for tests that run the whole game.
#pragma once

// Creates the three windows and runs the message loop; an exception of the platform's family
// that escapes is shown. Needs the TApplication to exist.
void RunProgram();
