// SPDX-License-Identifier: MIT
// The application's message box: Russian buttons, modal over every window of the program.
#pragma once

#include <string>

// Flags and answers as TApplication::MessageBox takes and returns them.
int ShowMessageDialog(const std::string& text, const std::string& caption, unsigned flags);
