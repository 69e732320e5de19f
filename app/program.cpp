// SPDX-License-Identifier: MIT
// The start of the game: the main window first, the two dialogs hidden, then the loop.
#include "app/program.h"

#include "app/dialogs/about_form.h"
#include "app/dialogs/help_form.h"
#include "app/main_form.h"
#include "platform/application.h"

void CreateWindows() {
    Application->Initialize();
    Application->CreateForm(MainForm);
    Application->CreateForm(AboutForm);
    Application->CreateForm(HelpForm);
}

void RunProgram() {
    try {
        CreateWindows();
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(&error);
    }
}
