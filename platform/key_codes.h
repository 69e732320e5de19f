// SPDX-License-Identifier: MIT
// Qt's keys and modifiers as form handlers name them.
#pragma once

#include "platform/events.h"

#include <Qt>

namespace velmo_platform {

// The virtual-key number of a key a form's OnKeyDown hears, or 0 for a key it does not.
TKey VirtualKey(int qtKey);

// Shift, Ctrl and Alt; the mouse's buttons are no modifiers to Qt.
TShiftState ShiftOfModifiers(Qt::KeyboardModifiers modifiers);

} // namespace velmo_platform
