// SPDX-License-Identifier: MIT
// Velmo: the puzzle of numbered tiles on a torus. Creates the windows and runs the game.
#include "app/dialogs/about_form.h"
#include "app/dialogs/help_form.h"
#include "app/main_form.h"
#include "platform/application.h"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        Application->CreateForm(MainForm);
        Application->CreateForm(AboutForm);
        Application->CreateForm(HelpForm);
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(&error);
    }
    return 0;
}
