/*
 * Converts between Windows-1252 bytes and UTF-8. Decoding takes each byte below 0x80 as it is,
 * looks up the bytes 0x80..0x9F in the table, and takes the other bytes as their own code point.
 * Encoding reads one UTF-8 sequence at a time and maps its code point back, writing '?' for a
 * malformed sequence or a code point the code page lacks.
 */
#include "text/Cp1252.h"

#include <array>

namespace wavelog::text {
namespace {

// Code points of the bytes 0x80..0x9F; the rest of the upper half equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes one to three bytes; the byte 0xE9 becomes 0xC3 0xA9.
void appendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

char toByte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    // A code point found at index i of the table gives the byte 0x80 + i. Anything else outside
    // the direct ranges, such as a code point above 0xFF, becomes '?'.
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out.push_back(ch);
        else if (b < 0xA0)
            appendUtf8(kHighControls[b - 0x80], out);
        else
            appendUtf8(b, out);
    }
    return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        // The length comes from the lead byte's top bits: 0xxxxxxx gives 1, 110xxxxx gives 2,
        // 1110xxxx gives 3, 11110xxx gives 4. A continuation byte or a lead byte of 0xF8 or more
        // gives 0.
        int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > utf8.size()) {
            out.push_back('?');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three. For C3
        // A9 this is (0x03 << 6) | 0x29 = 0xE9.
        char32_t cp = len == 1 ? b0 : (b0 & (0xFF >> (len + 1)));
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(utf8[i + k]);
            ok = ok && (b & 0xC0) == 0x80;
            cp = (cp << 6) | (b & 0x3F);
        }
        out.push_back(ok ? toByte(cp) : '?');
        // After a bad continuation byte only the lead byte is used up, so the next byte is read
        // again as a possible start.
        i += ok ? len : 1;
    }
    return out;
}

} // namespace wavelog::text
