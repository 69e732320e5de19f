// SPDX-License-Identifier: MIT
// A platform unit that reaches up to the view.
#include "platform/graphics.h"
#include "view/board_view.h"
#include <vector>
