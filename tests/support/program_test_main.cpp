// SPDX-License-Identifier: MIT
// Start-up of the program inside a test process.
#include "tests/support/program_test_main.h"

#include "app/dialogs/about_form.h"
#include "app/dialogs/help_form.h"
#include "app/main_form.h"

#include <QWidget>

void StartProgram() {
    Application->Initialize();
    Application->CreateForm(MainForm);
    Application->CreateForm(AboutForm);
    Application->CreateForm(HelpForm);
    MainForm->Show();
    // The first paint and activation redraw the board; tests start from what they left.
    if (!QTest::qWaitForWindowExposed(MainForm->Widget()))
        qFatal("the main window did not come on screen");
    QCoreApplication::processEvents();
}
