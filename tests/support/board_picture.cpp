// SPDX-License-Identifier: MIT
// Reading the main window's picture.
#include "tests/support/board_picture.h"

#include "app/main_form.h"
#include "platform/image.h"
#include "platform/picture_widget.h"

QWidget* BoardWidget() {
    return MainForm->Image->Widget();
}

QImage BoardPicture() {
    return static_cast<velmo_platform::PictureWidget*>(BoardWidget())->Picture().copy();
}
