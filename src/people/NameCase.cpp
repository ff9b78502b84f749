/*
 * Turns texts held in capitals into mixed case by lower-casing them whole and then raising single
 * characters through setcap. setcap counts positions in characters and uses text::leftChars to
 * find the byte span of one character, so a multi-byte UTF-8 letter is replaced whole. The two
 * helpers turn a character index into a byte offset and find the character after a mark. Every
 * rule hands back a text that already has a lower-case letter as it came.
 */
#include "people/NameCase.h"

#include "text/TextCase.h"

namespace wavelog::people {
namespace {

// Byte offset of the character at a 0-based character index, or npos when the text is shorter.
std::size_t byteOffset(std::string_view text, std::size_t charIndex) {
    // leftChars returns at most charIndex characters. If it returns fewer, or its bytes already
    // reach the end, no character sits at that index. For "ANN" with index 3 the prefix is all
    // three bytes, so the result is npos.
    const std::string before = text::leftChars(text, charIndex);
    if (text::charCount(before) < charIndex || before.size() >= text.size())
        return std::string_view::npos;
    return before.size();
}

// 1-based character position just past the first occurrence of the ASCII mark, or 0 when absent.
std::size_t positionAfter(std::string_view text, char mark) {
    const auto at = text.find(mark);
    if (at == std::string_view::npos)
        return 0;
    // The count of characters before the mark, plus one, is the mark's own 1-based position, so
    // plus two is the character after it. In "mary ann" the blank has 4 characters before it,
    // giving 6, the "a" of "ann".
    return text::charCount(text.substr(0, at)) + 2;
}

bool beginsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

} // namespace

void setcap(std::string& text, std::size_t position) {
    if (position < 1)
        return;
    const std::size_t at = byteOffset(text, position - 1);
    if (at == std::string_view::npos)
        return;
    // length is the byte size of that one character, so replace swaps exactly its bytes for their
    // upper-case form.
    const std::size_t length = text::leftChars(std::string_view(text).substr(at), 1).size();
    text.replace(at, length, text::toUpper(std::string_view(text).substr(at, length)));
}

std::string convert_firstname(std::string_view original) {
    if (!text::hasNoLowerCase(original))
        return std::string(original);
    std::string text = text::toLower(original);
    // Only the first blank is used. A result of 0 means there is no blank, and nothing is raised.
    if (const std::size_t after = positionAfter(text, ' '))
        setcap(text, after);
    setcap(text, 1);
    return text;
}

std::string convert_lastname(std::string_view original) {
    if (!text::hasNoLowerCase(original))
        return std::string(original);
    std::string text = text::toLower(original);
    // This must run before the prefix tests, which look for a capital M. "MACDONALD" becomes
    // "Macdonald" here and "MacDonald" after the "Mac" test.
    setcap(text, 1);
    if (beginsWith(text, "Mc"))
        setcap(text, 3);
    if (beginsWith(text, "Mac"))
        setcap(text, 4);
    // Only the first hyphen counts. A hyphen that ends the text points past it, and setcap leaves
    // the text as it is.
    if (const std::size_t after = positionAfter(text, '-'))
        setcap(text, after);
    // "O'BRIEN" becomes "O'brien" first. The apostrophe has 1 character before it, so position 3
    // is raised, giving "O'Brien".
    if (const std::size_t after = positionAfter(text, '\''))
        setcap(text, after);
    return text;
}

std::string convert_words(std::string_view original) {
    if (!text::hasNoLowerCase(original))
        return std::string(original);
    std::string text = text::toLower(original);
    bool capitalNext = true;
    std::string result;
    result.reserve(text.size());
    // The loop steps one whole UTF-8 character at a time. A character is raised only when the one
    // before it was a single blank, or when it comes first: "ST MARY" gives "St Mary".
    for (std::size_t at = 0; at < text.size();) {
        const std::string character = text::leftChars(std::string_view(text).substr(at), 1);
        result += capitalNext ? text::toUpper(character) : character;
        capitalNext = character == " ";
        at += character.size();
    }
    return result;
}

} // namespace wavelog::people
