// A yes/no question on the terminal for the commands that change the database on request.
#pragma once

#include <string>

namespace wavelog::cli {

// Asks `question` + " [y/N] " on standard error and reads the answer; true only for y or yes. False
// at once, without asking, when standard input or error is not a terminal.
bool confirmedOnTerminal(const std::string& question);

} // namespace wavelog::cli
