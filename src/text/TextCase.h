// Letter case of UTF-8 text for the Latin letters the district's files can hold: ASCII and the
// letters of the Windows-1252 code page (accented letters, Š, Ž, Œ, Ÿ). Other characters pass unchanged.
#pragma once

#include <string>
#include <string_view>

namespace wavelog::text {

std::string toUpper(std::string_view utf8);
std::string toLower(std::string_view utf8);

// True when the text equals its own upper-case form, i.e. holds no lower-case letter.
bool hasNoLowerCase(std::string_view utf8);

// Compares two texts without regard to letter case; <0, 0, >0 like strcmp. Invalid UTF-8 bytes
// compare as themselves, so the order stays total.
int compareNoCase(std::string_view a, std::string_view b);

bool equalsNoCase(std::string_view a, std::string_view b);

// Removes blanks (spaces) at both ends.
std::string trimBlanks(std::string_view text);

// Number of characters (not bytes) of UTF-8 text.
std::size_t charCount(std::string_view utf8);

// The first n characters of UTF-8 text (all of it when shorter); never splits a character.
std::string leftChars(std::string_view utf8, std::size_t n);

} // namespace wavelog::text
