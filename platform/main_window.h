// SPDX-License-Identifier: MIT
// The program's main window: the owner of its other windows and boxes, whose closing ends it.
#pragma once

#include <functional>

class QWidget;

namespace velmo_platform {

// The window the application made its main one, or null before there is one.
QWidget* MainWindow();

// Set by the application as it makes `window` its main one; `closed` runs when that window
// has closed. A null window forgets it.
void SetMainWindow(QWidget* window, std::function<void()> closed);

// The main window has closed: the program ends.
void MainWindowClosed();

} // namespace velmo_platform
