// SPDX-License-Identifier: MIT
// Giving the activation back when a modal window of the program closes.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

// Notes the active window as a modal window is about to open. Without this, no window of
// the program would be active after the modal one closes, and the main window's shortcuts
// would do nothing until the player clicked it.
class ActivationReturn {
public:
    ActivationReturn() : previous_(QApplication::activeWindow()) {}

    // After `modal` is hidden: the noted window becomes active again, unless another of the
    // program's windows has taken the activation meanwhile.
    void Restore(const QWidget* modal) const {
        const QWidget* active = QApplication::activeWindow();
        if (previous_ && previous_ != modal && previous_->isVisible() &&
            (!active || active == modal)) {
            previous_->activateWindow();
        }
    }

private:
    QPointer<QWidget> previous_;
};
