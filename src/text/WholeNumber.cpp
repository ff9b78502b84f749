#include "text/WholeNumber.h"

#include <charconv>

namespace wavelog::text {

std::optional<std::int64_t> parseWholeNumber(std::string_view text) {
    // from_chars takes a '-' but not a '+'; a sign alone or a sign before a sign is no number.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-'))
            return std::nullopt;
    }
    if (text.empty())
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> parseWholeNumber(std::string_view text, std::int64_t min, std::int64_t max) {
    const auto value = parseWholeNumber(text);
    if (!value || *value < min || *value > max)
        return std::nullopt;
    return value;
}

} // namespace wavelog::text
