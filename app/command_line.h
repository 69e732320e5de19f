// SPDX-License-Identifier: MIT
// The command line, answered before Qt starts: the game has no options that change play, but
// tells its usage and version, and names what it does not understand.
#pragma once

#include <optional>
#include <ostream>

// With --help, the usage on out; with --version, "velmo" and the version on out; both give
// status 0. Any word that is neither of these nor one of Qt's standard options gives one line
// on err naming it, and status 2. Returns no status when the game is to start: Qt then reads
// its own options from the same command line.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err);
