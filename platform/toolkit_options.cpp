// SPDX-License-Identifier: MIT
// Qt's documented options of QCoreApplication, QGuiApplication, QApplication and X11.
#include "platform/toolkit_options.h"

#include <algorithm>
#include <array>

namespace velmo_platform {

namespace {

constexpr std::array<std::string_view, 12> WithValue = {
    "-display",       "-geometry", "-platform",        "-platformpluginpath",
    "-platformtheme", "-plugin",   "-qwindowgeometry", "-qwindowicon",
    "-qwindowtitle",  "-session",  "-style",           "-stylesheet",
};
constexpr std::array<std::string_view, 2> Alone = {"-reverse", "-widgetcount"};
constexpr std::array<std::string_view, 3> ValueAfterEquals = {
    "-qmljsdebugger=", "-style=", "-stylesheet="};

std::string_view WithOneDash(std::string_view word) {
    if (word.starts_with("--")) {
        word.remove_prefix(1);
    }
    return word;
}

} // namespace

int ToolkitOptionLength(std::string_view word) {
    word = WithOneDash(word);
    if (std::ranges::find(WithValue, word) != WithValue.end()) {
        return 2;
    }
    const bool valueAfterEquals = std::ranges::any_of(
        ValueAfterEquals, [word](std::string_view name) { return word.starts_with(name); });
    return valueAfterEquals || std::ranges::find(Alone, word) != Alone.end() ? 1 : 0;
}

std::optional<std::string_view> TakeToolkitOption(int& argc, char** argv, std::string_view name) {
    std::optional<std::string_view> value;
    int kept = std::min(argc, 1);
    for (int index = 1; index < argc;) {
        const std::string_view word = argv[index];
        const int length = std::min(std::max(ToolkitOptionLength(word), 1), argc - index);
        if (length == 2 && WithOneDash(word) == name) {
            value = argv[index + 1];
        } else {
            std::copy(argv + index, argv + index + length, argv + kept);
            kept += length;
        }
        index += length;
    }
    // As Qt does with the options it takes, the list is closed again only where it got shorter,
    // so that an array without room past its end is never written beyond it.
    if (kept < argc) {
        argv[kept] = nullptr;
        argc = kept;
    }
    return value;
}

} // namespace velmo_platform
