// SPDX-License-Identifier: MIT
// The desktop's named colours, which follow the widget style rather than a fixed value.
#pragma once

#include "platform/graphics.h"

constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clWindow = 0x80000005;
constexpr TColor clWindowText = 0x80000008;
