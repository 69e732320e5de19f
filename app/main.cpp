// SPDX-License-Identifier: MIT
// Velmo: the puzzle of numbered tiles on a torus.
#include "app/program.h"
#include "platform/application.h"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    RunProgram();
    return 0;
}
