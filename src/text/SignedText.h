// Numbers written with a sign place, as the meet program's event names and lists write them.
#pragma once

#include <string>

namespace wavelog::text {

// A number's text with its sign place: a blank before 0 or more, "-" before a negative number.
std::string signedText(long number);

} // namespace wavelog::text
