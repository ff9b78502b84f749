/*
 * Answers whether a change may go ahead: at once with yes, otherwise by the user's y/N reply.
 */
#include "cli/Confirmation.h"

#include "text/TextCase.h"

#include <iostream>
#include <unistd.h>

namespace wavelog::cli {

bool confirmed(bool yes, const std::string& question) {
    if (yes)
        return true;
    // With no terminal to ask on, the answer is no.
    if (!isatty(STDIN_FILENO) || !isatty(STDERR_FILENO))
        return false;
    std::cout << std::flush;
    std::cerr << question << " [y/N] " << std::flush;
    std::string answer;
    std::getline(std::cin, answer);
    answer = text::trimBlanks(answer);
    // Only y or yes counts, in any case and with blanks trimmed; an empty reply is no.
    return text::equalsNoCase(answer, "y") || text::equalsNoCase(answer, "yes");
}

} // namespace wavelog::cli
