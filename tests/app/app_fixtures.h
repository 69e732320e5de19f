// SPDX-License-Identifier: MIT
// What the tests of the windows share: input the way the window system delivers it, and the
// board read back in reading order.
#pragma once

#include <QList>
#include <QPoint>

#include <functional>

class QWidget;

// Through the window system rather than straight to a widget, so that modal windows block
// them and the shortcuts of the active window act.
void PressKey(QWidget* window, int key);
// `at` is in the coordinates of `widget`.
void ClickAt(QWidget* widget, QPoint at);

// Centred on the primary screen, give or take the frame, whose thickness the window system
// only tells once the window is shown.
bool IsCentredOnScreen(const QWidget* window);

// Runs a message loop, as Run() does, that starts with `action`; returns the loop's exit
// code, or -1 if it did not end within five seconds.
int RunLoopAfter(const std::function<void()>& action);

// The N x N cells, rows top to bottom and columns left to right.
QList<int> BoardCells();
QList<int> OrderedCells(int size);
