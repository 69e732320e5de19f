// SPDX-License-Identifier: MIT
// The keys forms hear, by their virtual-key numbers.
#include "platform/key_codes.h"

namespace velmo_platform {

// Translates Qt's keys and modifiers one call at a time and keeps no state. Just the four arrow
// keys have a number here; any other key gives 0.
TKey VirtualKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    default:
        return 0;
    }
}

// Flags add up from 0, so Shift held with Ctrl gives ssShift | ssCtrl.
TShiftState ShiftOfModifiers(Qt::KeyboardModifiers modifiers) {
    TShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier) {
        shift |= ssShift;
    }
    if (modifiers & Qt::ControlModifier) {
        shift |= ssCtrl;
    }
    if (modifiers & Qt::AltModifier) {
        shift |= ssAlt;
    }
    return shift;
}

} // namespace velmo_platform
