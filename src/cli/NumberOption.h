// Numbers given on the command line: every numeric option and argument is taken as text and read
// here, so a value out of range or no number at all ends the command naming the option and the
// value, before anything is done; nothing is narrowed on the way.
#pragma once

#include <cstdint>
#include <string>

namespace wavelog::cli {

// The whole number the text gives, from min to max; throws CliError "OPTION VALUE: ..." otherwise
// (the value quoted, so that an empty one shows).
std::int64_t numberOption(const std::string& option, const std::string& text, std::int64_t min, std::int64_t max);

} // namespace wavelog::cli
