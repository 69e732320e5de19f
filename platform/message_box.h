// SPDX-License-Identifier: MIT
// The application's message box: Russian buttons, modal over every window of the program.
#pragma once

// The box's buttons and icon, as flags to combine.
constexpr unsigned MB_OK = 0x00000000;
constexpr unsigned MB_YESNO = 0x00000004;
constexpr unsigned MB_ICONSTOP = 0x00000010;
// The button that answered.
constexpr int IDOK = 1;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
