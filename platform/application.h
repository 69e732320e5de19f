// SPDX-License-Identifier: MIT
// The application object: creates the forms, runs the message loop, shows errors and boxes.
#pragma once

#include "platform/component.h"
#include "platform/exception.h"

#include <functional>
#include <memory>
#include <string>

class QApplication;
class TForm;

constexpr unsigned MB_OK = 0x00000000;
constexpr unsigned MB_YESNO = 0x00000004;
constexpr unsigned MB_ICONSTOP = 0x00000010;
constexpr int IDOK = 1;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

class TApplication : public TComponent {
public:
    // Lives for the whole of main(): the forms and the toolkit go when it does.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    void Initialize();
    // Constructs the form, reads its form resource (errors pass on) and runs its OnCreate
    // (errors are shown); the first form created is the main window.
    template <class Form> void CreateForm(Form*& reference) {
        auto* form = new Form(this);
        reference = form;
        Adopt(*form);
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

private:
    void Adopt(TForm& form);

    std::unique_ptr<QApplication> qt_;
    std::string title_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
};

extern TApplication* Application;

// Runs an event handler the way the message loop does: an exception it raises is shown in
// the error box and the loop goes on.
void Dispatch(const std::function<void()>& handler);
