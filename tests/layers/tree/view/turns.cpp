// SPDX-License-Identifier: MIT
// A view unit that reaches up to the app, past the platform, and into Qt.
#include "view/turns.h"

#include "app/main_form.h"
#include "platform/graphics.h"
#include "../app/program.h"
#include <QImage>
#include <vector>
