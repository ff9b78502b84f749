/*
 * Asks a yes/no question on standard error and reads the reply from standard input.
 */
#include "cli/TerminalQuestion.h"

#include "text/TextCase.h"

#include <iostream>
#include <unistd.h>

namespace wavelog::cli {

bool confirmedOnTerminal(const std::string& question) {
    // Without both terminals it returns false at once, so piped runs never block in getline.
    if (!isatty(STDIN_FILENO) || !isatty(STDERR_FILENO))
        return false;
    std::cerr << question << " [y/N] " << std::flush;
    std::string answer;
    std::getline(std::cin, answer);
    answer = text::trimBlanks(answer);
    return text::equalsNoCase(answer, "y") || text::equalsNoCase(answer, "yes");
}

} // namespace wavelog::cli
