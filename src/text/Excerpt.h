// A bad value quoted in a message: short and printable, whatever the file held (a whole binary
// file read as one word must not flood the terminal or reach it as raw bytes).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wavelog::text {

// The value in double quotes: printable ASCII as it is, every other byte as '?', cut after
// maxChars characters with "..." after the closing quote.
std::string excerpt(std::string_view value, std::size_t maxChars = 20);

} // namespace wavelog::text
