// Conversion between the single-byte Windows-1252 text of the files the program reads and writes
// and the UTF-8 text the database holds.
#pragma once

#include <string>
#include <string_view>

namespace wavelog::text {

// Every byte has a meaning; the five bytes that Windows-1252 leaves undefined map to the C1
// control characters of the same number, so that nothing read is ever lost.
std::string cp1252ToUtf8(std::string_view bytes);

// Characters with no Windows-1252 byte become '?'.
std::string utf8ToCp1252(std::string_view utf8);

} // namespace wavelog::text
