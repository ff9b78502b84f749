// How every changing command decides to go on: --yes goes on at once; otherwise the question is
// asked on the terminal; with no terminal to ask on, nothing is changed.
#pragma once

#include <string>

namespace wavelog::cli {

// True when the change may go ahead: `yes` was given, or the user answered y/yes to `question`
// (asked on standard error, read from standard input, both terminals). False without a terminal.
bool confirmed(bool yes, const std::string& question);

} // namespace wavelog::cli
