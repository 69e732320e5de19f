// SPDX-License-Identifier: MIT
// Ticks posted to the running event loop, and input sent the way the window system sends it.
#include "loop_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>

// Delivers mouse, key and close events through a window's native handle, reads the modal window on
// top, and drives both from a tick that keeps re-posting itself. A running tick posts its
// successor first, then either hands a modal window to one callback or calls the other for a step.
// Both callbacks may open a nested event loop, so ticks can stack up inside each other, and they
// share the record of what is already in progress. The window must have a native handle by the
// time input is sent to it.
void PressPicture(QWidget* picture, QPoint at, Qt::MouseButton button,
                  Qt::KeyboardModifiers modifiers, bool doubleClick) {
    QWidget* window = picture->window();
    const QPoint inWindow = picture->mapTo(window, at);
    if (doubleClick) {
        QTest::mouseDClick(window->windowHandle(), button, modifiers, inWindow);
    } else {
        QTest::mouseClick(window->windowHandle(), button, modifiers, inWindow);
    }
}

void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void RequestClose(QWidget* window) {
    // What the window system delivers for a click on the close box.
    QCloseEvent event;
    // sendEvent delivers before it returns, so the event can live on the stack.
    QCoreApplication::sendEvent(window->windowHandle(), &event);
}

namespace {

// The whole caption must match. Returns the first visible match, or null when there is none.
QAbstractButton* ButtonCaptioned(QWidget* window, const QString& caption) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->text() == caption) {
            return button;
        }
    }
    return nullptr;
}

void ClickButton(QWidget* window, const QString& caption) {
    QAbstractButton* button = ButtonCaptioned(window, caption);
    if (!button) {
        qFatal("no button %s in the window %s", qPrintable(caption),
               qPrintable(window->windowTitle()));
    }
    // The click goes to the window, so the button's centre is mapped: an 81 x 25 button at (100,
    // 60) has its centre at (40, 12) and is clicked at (140, 72).
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(window, button->rect().center()));
}

} // namespace

void Give(const ModalWindow& modal, Answer answer) {
    switch (answer) {
    case Answer::Yes:
        ClickButton(modal.Widget, QStringLiteral("Да"));
        break;
    case Answer::No:
        ClickButton(modal.Widget, QStringLiteral("Нет"));
        break;
    case Answer::Ok:
        ClickButton(modal.Widget, QStringLiteral("OK"));
        break;
    case Answer::CloseBox:
        RequestClose(modal.Widget);
        break;
    case Answer::Escape:
        PressKey(modal.Widget, Qt::Key_Escape);
        break;
    }
}

ModalWindow DescribeWindow(QWidget* window) {
    ModalWindow described{window, window->windowTitle(), {}};
    // The forms are dialogs too; a box is told by its class, and read as a player reads it.
    if (const auto* box = qobject_cast<QMessageBox*>(window)) {
        described.Text = box->text();
    }
    return described;
}

bool FindModal(ModalWindow& found) {
    QWidget* widget = QApplication::activeModalWidget();
    if (!widget || !widget->isVisible()) {
        return false;
    }
    found = DescribeWindow(widget);
    return true;
}

UiDriver::UiDriver(std::function<bool()> step, std::function<void(const ModalWindow&)> onModal)
    : step_(std::move(step)), onModal_(std::move(onModal)) {}

// Call once: a second call would start a second chain of ticks.
void UiDriver::Start() {
    running_ = true;
    QTimer::singleShot(0, &context_, [this] { Tick(); });
}

void UiDriver::Tick() {
    // The final step's successor was posted before that step returned false; it ends here and
    // posts nothing more.
    if (!running_) {
        return;
    }
    // Posted first, so that it runs in the modal loop the work below may open.
    QTimer::singleShot(0, &context_, [this] { Tick(); });
    ModalWindow modal;
    if (FindModal(modal)) {
        // A window answered further up the stack may stay up until its loop has ended.
        if (std::find(answering_.begin(), answering_.end(), modal.Widget) != answering_.end()) {
            return;
        }
        // A stack, because answering window A can open window B inside the same call: it then
        // holds A, B, and nested ticks pop B before A.
        answering_.push_back(modal.Widget);
        onModal_(modal);
        answering_.pop_back();
        return;
    }
    // A step whose box has just closed may still be unwinding; starting another would nest steps.
    if (inStep_) {
        return;
    }
    inStep_ = true;
    const bool more = step_();
    inStep_ = false;
    if (!more) {
        running_ = false;
    }
}
