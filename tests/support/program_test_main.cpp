// SPDX-License-Identifier: MIT
// Start-up of the program inside a test process.
#include "tests/support/program_test_main.h"

#include "app/main_form.h"
#include "app/program.h"

#include <QWidget>

void StartProgram() {
    CreateWindows();
    MainForm->Show();
    // The first paint and activation redraw the board; tests start from what they left.
    if (!QTest::qWaitForWindowExposed(MainForm->Widget())) {
        qFatal("the main window did not come on screen");
    }
    QCoreApplication::processEvents();
}
