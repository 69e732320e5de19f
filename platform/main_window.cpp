// SPDX-License-Identifier: MIT
// The main window as the application names it, for the windows and boxes it owns.
#include "platform/main_window.h"

#include <QPointer>
#include <QWidget>

namespace velmo_platform {

namespace {

struct MainWindowState {
    QPointer<QWidget> window;
    std::function<void()> closed;
};

MainWindowState& State() {
    static MainWindowState state;
    return state;
}

} // namespace

QWidget* MainWindow() {
    return State().window;
}

void SetMainWindow(QWidget* window, std::function<void()> closed) {
    State().window = window;
    State().closed = window ? std::move(closed) : std::function<void()>();
}

void MainWindowClosed() {
    if (State().closed) {
        State().closed();
    }
}

} // namespace velmo_platform
