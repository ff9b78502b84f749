/*
 * Case mapping works one character at a time. decode turns UTF-8 into a code point, upper or lower
 * maps it, and encode writes it back. Invalid bytes travel as values above 0x10FFFF, so they come
 * back out unchanged. mapText runs this loop for toUpper and toLower. hasNoLowerCase,
 * compareNoCase, charCount and leftChars use the same decode, so a stray byte counts as one
 * character in all of them. compareNoCase compares ASCII bytes directly and decodes and
 * upper-cases only when a byte is 0x80 or above.
 */
#include "text/TextCase.h"

#include <cstdint>

namespace wavelog::text {
namespace {

// Decodes one UTF-8 character at pos; an invalid byte decodes as itself plus 0x110000 so that it
// can never collide with a real character and is written back untouched.
char32_t decode(std::string_view s, std::size_t& pos) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    auto invalid = [&] {
        ++pos;
        return static_cast<char32_t>(0x110000 + b0);
    };
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    // The lead byte's top bits give the length: 110xxxxx gives 2, 1110xxxx gives 3 and 11110xxx
    // gives 4. A continuation byte or anything from 0xF8 up gets 0 and is invalid.
    int len = (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || pos + len > s.size())
        return invalid();
    // Keeps the payload bits of the lead byte: the mask is 0xFF >> 3 = 0x1F for len 2, 0x0F for
    // len 3 and 0x07 for len 4.
    char32_t cp = b0 & (0xFF >> (len + 1));
    for (int i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        // A broken sequence moves pos past the lead byte only, so the bytes that follow are
        // decoded on their own.
        if ((b & 0xC0) != 0x80)
            return invalid();
        cp = (cp << 6) | (b & 0x3F);
    }
    pos += len;
    return cp;
}

void encode(char32_t cp, std::string& out) {
    // An invalid byte is written back exactly as it was read.
    if (cp >= 0x110000) {
        out.push_back(static_cast<char>(cp - 0x110000));
    } else if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

char32_t upper(char32_t c) {
    if (c >= 'a' && c <= 'z')
        return c - 0x20;
    // Latin-1 small letters 0xE0 to 0xFE sit 0x20 above their capitals; 0xF7 is the division sign
    // and is skipped.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 0x20;
    if (c == 0xFF)
        return 0x178;
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A pairs capitals with small letters, even/odd except in three runs.
        const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F)
            return c;
        // In the odd runs the capital has the odd number: 0x13A becomes 0x139. Elsewhere the
        // capital is even: 0x101 becomes 0x100.
        if (oddRun)
            return (c % 2 == 0) ? c - 1 : c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    return c;
}

char32_t lower(char32_t c) {
    if (c >= 'A' && c <= 'Z')
        return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    if (c == 0x178)
        return 0xFF;
    if (c >= 0x100 && c <= 0x17F) {
        const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // These are left as they are instead of being paired; lower keeps 0x130, just as upper
        // keeps 0x131.
        if (c == 0x130 || c == 0x138 || c == 0x149 || c == 0x17F)
            return c;
        if (oddRun)
            return (c % 2 == 1) ? c + 1 : c;
        return (c % 2 == 0) ? c + 1 : c;
    }
    return c;
}

template <typename Map> std::string mapText(std::string_view s, Map map) {
    std::string out;
    out.reserve(s.size());
    // decode moves pos forward itself by at least one byte per call, so the loop needs no
    // increment and always ends.
    for (std::size_t pos = 0; pos < s.size();)
        encode(map(decode(s, pos)), out);
    return out;
}

} // namespace

std::string toUpper(std::string_view utf8) {
    return mapText(utf8, upper);
}

std::string toLower(std::string_view utf8) {
    return mapText(utf8, lower);
}

bool hasNoLowerCase(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = decode(utf8, pos);
        // upper(c) differs from c only for a small letter these tables map; invalid bytes map to
        // themselves.
        if (upper(c) != c)
            return false;
    }
    return true;
}

int compareNoCase(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        // Fast path for plain ASCII, by far the most common text.
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[j]);
        // The fast path is taken only when both bytes are ASCII. The indexes i and j can drift
        // apart once characters of different byte lengths have been decoded.
        if (ca < 0x80 && cb < 0x80) {
            const int ua = (ca >= 'a' && ca <= 'z') ? ca - 0x20 : ca;
            const int ub = (cb >= 'a' && cb <= 'z') ? cb - 0x20 : cb;
            if (ua != ub)
                return ua < ub ? -1 : 1;
            ++i;
            ++j;
            continue;
        }
        const char32_t ua = upper(decode(a, i));
        const char32_t ub = upper(decode(b, j));
        if (ua != ub)
            return ua < ub ? -1 : 1;
    }
    // When all compared characters are equal, the text with characters left over is the greater
    // one, as with strcmp on a prefix.
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    return compareNoCase(a, b) == 0;
}

std::string trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    // Empty text, or text of spaces only, gives an empty string. Tabs are not trimmed.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    // Here last is never before first: "  ab " gives first 2 and last 3, so the length is 2.
    return std::string(text.substr(first, last - first + 1));
}

std::size_t charCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count)
        decode(utf8, pos);
    return count;
}

std::string leftChars(std::string_view utf8, std::size_t n) {
    std::size_t pos = 0;
    // n = 0 gives an empty string. Each decode step takes a whole sequence, so the cut never falls
    // inside a valid character.
    for (std::size_t count = 0; count < n && pos < utf8.size(); ++count)
        decode(utf8, pos);
    return std::string(utf8.substr(0, pos));
}

} // namespace wavelog::text
