// SPDX-License-Identifier: MIT
// The application object: creates the forms, runs the message loop, shows errors and boxes.
#pragma once

#include "platform/exception.h"
#include "platform/form.h"
#include "platform/message_box.h"

#include <memory>
#include <string>
#include <vector>

class QApplication;

class TApplication {
public:
    // Lives for the whole of main(): the forms and the toolkit go when it does. Where no display
    // can be reached, it has said so on stderr and the toolkit has not started.
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Whether the toolkit started: without it nothing else of the application may be used.
    bool ToolkitStarted() const { return qt_ != nullptr; }

    void Initialize();
    // Constructs the form, reads its form resource (errors pass on) and runs its OnCreate
    // (errors are shown); the first form created is the main window.
    template <class Form> void CreateForm(Form*& reference) {
        forms_.push_back(std::make_unique<Form>());
        reference = static_cast<Form*>(forms_.back().get());
        ReadAndCreate(*reference);
    }
    // Shows the main window and runs the message loop until Terminate.
    void Run();
    // Ends the message loop with exit code 0 as soon as control returns to it.
    void Terminate();
    bool Terminated() const { return terminated_; }

    void ShowException(const Exception* error);
    // Inside a catch block: shows the exception being handled, of the Exception family or a
    // standard one, and returns; any other passes on.
    void HandleException();
    // Modal over the whole program; returns IDOK, IDYES or IDNO.
    int MessageBox(const std::string& Text, const std::string& Caption, unsigned Flags);

    // The program file's name, cut at its first full stop, the rest after its first letter
    // in lower case.
    std::string Title() const { return title_; }
    // The main window once its form file is read; null before.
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
    // The windows, each with its widgets; they go before the toolkit, the newest first.
    std::vector<std::unique_ptr<TForm>> forms_;
    std::string title_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
};

extern TApplication* Application;
