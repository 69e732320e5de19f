// SPDX-License-Identifier: MIT
// Velmo: the puzzle of numbered tiles on a torus.
#include "app/command_line.h"
#include "app/program.h"
#include "platform/application.h"

#include <iostream>

int main(int argc, char* argv[]) {
    // Answered before Qt starts, so that they need no display.
    if (const std::optional<int> status = AnswerCommandLine(argc, argv, std::cout, std::cerr)) {
        return *status;
    }
    TApplication application(argc, argv);
    // No display answered, which the application has said in one line.
    if (!application.ToolkitStarted()) {
        return 1;
    }
    RunProgram();
    // Every window is gone and the game keeps nothing to save: where Qt's teardown can hang, the
    // program ends before it, with the same status.
    if (application.TeardownMayHang()) {
        application.EndBeforeTeardown(0);
    }
    return 0;
}
