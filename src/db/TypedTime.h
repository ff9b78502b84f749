// A swim time as the results keeper types it: the packed form without a colon, minutes then two
// digits of seconds, a point and hundredths (105.32 for 1:05.32); "1:05.32" is taken too.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wavelog::db {

struct TypedTime {
    std::optional<double> packed; // the time to store, rounded to hundredths; none when refused
    std::string problem;          // why it was refused, in words for the user
};

// Refuses an empty text, anything that is not a number, a time of 0 or less, and a seconds part
// of 60 or more (such as 175.00, which is no time at all).
TypedTime readTypedTime(std::string_view text);

} // namespace wavelog::db
