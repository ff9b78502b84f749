/*
 * Turns what a user types into a packed time. The text is trimmed, then read either as
 * minutes:seconds or as one number. The result is rounded to hundredths and checked to be above
 * zero with a seconds part below 60. Each refusal returns no time and a message.
 */
#include "db/TypedTime.h"

#include "db/times.h"

#include <charconv>
#include <cmath>

namespace wavelog::db {
namespace {

// The whole text must be one finite number: "12abc", an empty part, "+5", "inf" or "nan" give
// nothing.
std::optional<double> number(std::string_view text) {
    double value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

TypedTime readTypedTime(std::string_view text) {
    text = trimmed(text);
    if (text.empty())
        return {std::nullopt, "Enter a time, such as 105.32 for 1:05.32"};
    std::optional<double> packed;
    if (const auto colon = text.find(':'); colon != std::string_view::npos) {
        const auto minutes = number(text.substr(0, colon));
        const auto seconds = number(text.substr(colon + 1));
        // Minutes must be a whole number of zero or more; any other colon form is left without a
        // value and gets the "not a time" message. For example, "1:05.32" packs to 1 * 100 + 5.32
        // = 105.32.
        if (minutes && seconds && *minutes >= 0 && std::floor(*minutes) == *minutes) {
            if (*seconds >= 60)
                return {std::nullopt, "The seconds of a time must be below 60"};
            packed = *minutes * 100 + *seconds;
        }
    } else {
        packed = number(text);
    }
    if (!packed)
        return {std::nullopt, "\"" + std::string(text) + "\" is not a time; type 105.32 for 1:05.32"};
    const double rounded = roundToHundredths(*packed);
    if (rounded <= 0)
        return {std::nullopt, "A time must be above 0"};
    // The seconds are the part of the packed value below 100: 105.32 leaves 5.32, while 175.00
    // leaves 75 and is refused. The difference is rounded again so floating-point error cannot
    // decide the limit.
    const double seconds = rounded - std::floor(rounded / 100) * 100;
    if (roundToHundredths(seconds) >= 60)
        return {std::nullopt, "The seconds of a time must be below 60: " + std::string(text) + " is no time"};
    return {rounded, {}};
}

} // namespace wavelog::db
