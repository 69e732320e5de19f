// SPDX-License-Identifier: MIT
// Reading the main window's picture.
#include "tests/support/board_picture.h"

#include "app/main_form.h"
#include "platform/image.h"

QWidget* BoardWidget() {
    return MainForm->Image;
}

QImage BoardPicture() {
    return MainForm->Image->Picture().copy();
}
