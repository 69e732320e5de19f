// SPDX-License-Identifier: MIT
// Entry point of the benchmarks: the game's three windows set up off screen, as at start-up.
#include "app/main_form.h"
#include "app/program.h"
#include "platform/application.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdlib>

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // The drawing needs the real picture and canvas, not a screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TApplication application(argc, argv);
    CreateWindows();
    // Shown, so that every touched rectangle is queued for repaint as in the game.
    MainForm->Show();
    QCoreApplication::processEvents();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
