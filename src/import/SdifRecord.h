// One record of an SDIF file: a line held as exactly 160 single-byte characters, with the number
// of the line it came from for messages.
#pragma once

#include "import/SdifLayout.h"

#include <array>
#include <string>
#include <string_view>

namespace wavelog::import {

class SdifRecord {
public:
    SdifRecord() { m_chars.fill(' '); }
    // The bytes of a line, padded with blanks or cut to the record length.
    SdifRecord(std::string_view bytes, long lineNumber);
    // Makes this the record of that line, as the constructor does, in place.
    void assign(std::string_view bytes, long lineNumber);

    // The two-character record code ("D0").
    std::string_view code() const { return raw(sdif::kRecordCode); }
    bool is(std::string_view recordCode) const { return code() == recordCode; }

    // The field's bytes as they stand in the file (Windows-1252).
    std::string_view raw(sdif::Field field) const;
    // The field as UTF-8 text, untrimmed.
    std::string text(sdif::Field field) const;
    // One column's character.
    char at(std::size_t column) const { return m_chars[column - 1]; }

    long lineNumber() const { return m_line; }

private:
    std::array<char, sdif::kRecordLength> m_chars;
    long m_line = 0;
};

} // namespace wavelog::import
