/*
 * Reads a command-line value as a whole number within given bounds, or ends the command.
 */
#include "cli/NumberOption.h"

#include "cli/CliError.h"
#include "text/WholeNumber.h"

namespace wavelog::cli {

// Any rejected text, an empty one included, gets the same message quoting both bounds.
std::int64_t numberOption(const std::string& option, const std::string& text, std::int64_t min, std::int64_t max) {
    if (const auto value = text::parseWholeNumber(text, min, max))
        return *value;
    throw CliError(option + " \"" + text + "\": give a whole number from " + std::to_string(min) + " to " +
                   std::to_string(max));
}

} // namespace wavelog::cli
