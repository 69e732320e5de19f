// SPDX-License-Identifier: MIT
// The application object: creates the forms, runs the message loop, shows errors and boxes.
#pragma once

#include "platform/component.h"
#include "platform/exception.h"
#include "platform/message_box.h"

#include <memory>
#include <string>

class QApplication;
class TForm;

class TApplication : public TComponent {
public:
    // Lives for the whole of main(): the forms and the toolkit go when it does. Where no display
    // can be reached, it has said so on stderr and the toolkit has not started.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Whether the toolkit started: without it nothing else of the application may be used.
    bool ToolkitStarted() const { return qt_ != nullptr; }

    void Initialize();
    // Constructs the form, reads its form resource (errors pass on) and runs its OnCreate
    // (errors are shown); the first form created is the main window.
    template <class Form> void CreateForm(Form*& reference) {
        auto* form = new Form(this);
        reference = form;
        ReadAndCreate(*form);
    }
    // Shows the main window and runs the message loop until Terminate.
    void Run();
    // Ends the message loop with exit code 0 as soon as control returns to it.
    void Terminate();
    bool Terminated() const { return terminated_; }

    void ShowException(const Exception* error);
    // Modal over the whole program; returns IDOK, IDYES or IDNO.
    int MessageBox(const std::string& Text, const std::string& Caption, unsigned Flags);

    // The program file's name, cut at its first full stop, the rest after its first letter
    // in lower case.
    std::string Title() const { return title_; }
    TForm* MainForm() const { return mainForm_; }

    // True where the toolkit's own teardown can hang (Qt 6.4 on Wayland).
    bool TeardownMayHang() const;
    // Ends the process now with `status`, before the toolkit's teardown: the forms go first and
    // what the screen reader is still owed is sent, but nothing of Qt is torn down.
    [[noreturn]] void EndBeforeTeardown(int status);

private:
    void ReleaseForms();
    // The first form read becomes the main window.
    void ReadAndCreate(TForm& form);

    std::unique_ptr<QApplication> qt_;
    std::string title_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
};

extern TApplication* Application;
