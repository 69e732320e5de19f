// SPDX-License-Identifier: MIT
// The standard options that Qt's application object takes from the command line.
#pragma once

#include <optional>
#include <string_view>

namespace velmo_platform {

// How many words of the command line the Qt option starting at this word takes: 2 for one
// followed by its value, such as "-platform xcb"; 1 for one standing alone or with its value
// after "=", such as "-reverse" or "-style=fusion"; 0 when the word is not one of Qt's. Qt
// reads each option with one dash or two, as its documentation lists them, X11's included.
int ToolkitOptionLength(std::string_view word);

// Takes the Qt option `name`, written with one dash, such as "-platform", off the command line
// each time it is given with its value, and returns the value it was given last, since Qt
// reads them in order; none where it is not given.
std::optional<std::string_view> TakeToolkitOption(int& argc, char** argv, std::string_view name);

} // namespace velmo_platform
