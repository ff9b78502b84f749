// The rules that turn names, addresses and towns stored in capitals into mixed case. Positions
// count characters of UTF-8 text, not bytes; letter case follows the Latin letters of Windows-1252.
// A text that already holds a lower-case letter is returned unchanged by every rule, so running a
// rule twice gives the same result as running it once.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wavelog::people {

// Makes the character at position (counted from 1) upper case; a text shorter than the position,
// or a position below 1, is left as it is.
void setcap(std::string& text, std::size_t position);

// First names, middle and preferred names, addresses, towns: only the first two words get a capital
// ("MARY ANN LOU" -> "Mary Ann lou", "12 MAIN STREET" -> "12 Main street").
std::string convert_firstname(std::string_view text);

// Last names: a capital at the start, after a leading "Mc" or "Mac", after the first hyphen and
// after the first apostrophe. Blanks play no part ("VAN DYKE" -> "Van dyke").
std::string convert_lastname(std::string_view text);

// Club names, first address lines and towns: a capital at the start and after every blank.
std::string convert_words(std::string_view text);

} // namespace wavelog::people
