// SPDX-License-Identifier: MIT
// The main window's picture, as the board view drew it, for tests to read pixels from.
#pragma once

#include <QImage>

class QWidget;

// The widget of MainForm->Image: where mouse presses go and what paints the picture.
QWidget* BoardWidget();

// A copy of the picture that the widget shows. Read directly rather than grabbed, because
// a grab is an expose: it would make the window redraw the whole board first.
QImage BoardPicture();
