// SPDX-License-Identifier: MIT
// Plays the running program from inside its own event loops, answering every modal window.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// A window that holds the program modally: a message box or a form shown with ShowModal.
struct ModalWindow {
    QWidget* Widget = nullptr;
    QString Title;
    // A message box's message; empty for a form.
    QString Text;
};

enum class Answer { Yes, No, Ok, CloseBox, Escape };

// The input functions go through the window system's path, so modality and shortcuts apply
// as they do for a player's input.
void PressPicture(QWidget* picture, QPoint at, Qt::MouseButton button,
                  Qt::KeyboardModifiers modifiers, bool doubleClick);
void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void RequestClose(QWidget* window);
void Give(const ModalWindow& modal, Answer answer);

// Runs in ticks posted to whichever event loop is running: a tick that finds a modal window
// hands it to onModal, which must act on it; otherwise it calls step, unless a step is already
// under way further down the stack. Stops when step returns false.
class UiDriver {
public:
    UiDriver(std::function<bool()> step, std::function<void(const ModalWindow&)> onModal);

    // Ticks begin with the next event loop that runs, a modal one included.
    void Start();

private:
    void Tick();

    // Pending ticks die with it.
    QObject context_;
    std::function<bool()> step_;
    std::function<void(const ModalWindow&)> onModal_;
    bool running_ = false;
    bool inStep_ = false;
    std::vector<QWidget*> answering_;
};

// The modal window on top, if any.
bool FindModal(ModalWindow& found);
ModalWindow DescribeWindow(QWidget* window);
