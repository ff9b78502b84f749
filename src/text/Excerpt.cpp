/*
 * Builds the quoted excerpt byte by byte, so maxChars counts bytes and each byte of a multi-byte
 * UTF-8 letter becomes its own '?'.
 */
#include "text/Excerpt.h"

namespace wavelog::text {

std::string excerpt(std::string_view value, std::size_t maxChars) {
    const bool cut = value.size() > maxChars;
    std::string quoted = "\"";
    for (const char c : value.substr(0, maxChars))
        quoted += c >= ' ' && c <= '~' ? c : '?';
    quoted += '"';
    if (cut)
        quoted += "...";
    return quoted;
}

} // namespace wavelog::text
