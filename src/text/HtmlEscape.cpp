/*
 * Escapes values for the pages in a single pass each: htmlText swaps the five markup characters
 * for entities, and mailtoAddress percent-encodes every byte that plainInAddress does not allow.
 */
#include "text/HtmlEscape.h"

namespace wavelog::text {
namespace {

bool plainInAddress(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '@' || c == '.' ||
           c == '_' || c == '+' || c == '-';
}

} // namespace

std::string htmlText(std::string_view text) {
    std::string out;
    // Sized for the common case where nothing needs escaping; each entity grows the string beyond
    // it.
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string mailtoAddress(std::string_view address) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : address) {
        const auto c = static_cast<unsigned char>(ch);
        if (plainInAddress(c)) {
            out += ch;
            continue;
        }
        out += '%';
        // The high nibble comes first, then the low one: a blank (0x20) becomes %20 and a byte
        // 0xE9 becomes %E9. The unsigned cast keeps bytes above 0x7F from giving a negative index
        // into hex.
        out += hex[c >> 4];
        out += hex[c & 0xF];
    }
    return out;
}

} // namespace wavelog::text
