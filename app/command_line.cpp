// SPDX-License-Identifier: MIT
// The game's answers to --help, --version and words it does not know.
#include "app/command_line.h"

#include "platform/toolkit_options.h"

#include <string_view>

namespace {

constexpr std::string_view Usage = "\
Usage: velmo [--help | --version] [Qt's options]\n\
Turn the rows and columns of numbered tiles on a torus back into order.\n\
\n\
  --help      show this help and exit\n\
  --version   show the version and exit\n\
\n\
Qt's standard options, such as -platform NAME or -display DISPLAY, go to Qt.\n\
The game itself has no options; velmo(6) lists its keys.\n";

std::string_view ProgramName(int argc, const char* const* argv) {
    if (argc < 1 || !argv[0] || !*argv[0]) {
        return "velmo";
    }
    const std::string_view path = argv[0];
    return path.substr(path.find_last_of('/') + 1);
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err) {
    bool help = false;
    bool version = false;
    for (int index = 1; index < argc; ++index) {
        const std::string_view word = argv[index];
        if (word == "--help") {
            help = true;
        } else if (word == "--version") {
            version = true;
        } else if (const int length = velmo_platform::ToolkitOptionLength(word)) {
            index += length - 1;
        } else {
            const std::string_view name = ProgramName(argc, argv);
            err << name << ": unknown argument '" << word << "' (try '" << name << " --help')\n";
            return 2;
        }
    }
    if (help) {
        out << Usage;
        return 0;
    }
    if (version) {
        out << "velmo " VELMO_VERSION "\n";
        return 0;
    }
    return std::nullopt;
}
