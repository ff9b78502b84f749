// Whole numbers typed by a user or read from a file, read into a type wide enough for every value
// the text can hold: a text that is not one, or one out of range, is said so instead of wrapping.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace wavelog::text {

// The number written by the whole text: an optional '+' or '-' and decimal digits, nothing else
// (no blanks, no hex, no exponent). Empty, anything else, and values beyond 64 bits give nothing.
std::optional<std::int64_t> parseWholeNumber(std::string_view text);

// As parseWholeNumber, and within [min, max].
std::optional<std::int64_t> parseWholeNumber(std::string_view text, std::int64_t min, std::int64_t max);

} // namespace wavelog::text
