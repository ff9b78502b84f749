// Reads a text file the way the meet program wrote it with Write # and Print #: delimited fields
// (ending at a comma or a line end, leading blanks skipped, double quotes around a field that may
// hold commas), number fields (ending at a blank too), and whole lines. Texts come back as UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wavelog::meetfile {

class FieldReader {
public:
    explicit FieldReader(std::string bytes) : m_bytes(std::move(bytes)) {}

    bool atEnd() const { return m_pos >= m_bytes.size(); }

    // True when only blanks and line ends are left: an editor's trailing empty lines are no event.
    bool onlyBlanksLeft() const { return m_bytes.find_first_not_of(" \t\r\n", m_pos) == std::string::npos; }

    // nullopt at the end of the file.
    std::optional<std::string> field();
    // nullopt at the end of the file or when the field does not begin with a number.
    std::optional<double> number();
    // nullopt at the end of the file.
    std::optional<std::string> line();

    // The number at the beginning of a text (blanks before it and a sign allowed); nullopt when
    // the text does not begin with one.
    static std::optional<double> leadingNumber(std::string_view text);

    // Whether any item read since the last call held more than blanks; starts over at each call.
    bool takeSawText();

private:
    void skipBlanks();
    void skipToDelimiter();
    void consumeDelimiter();
    void noteText(const std::string& value);

    std::string m_bytes;
    std::size_t m_pos = 0;
    bool m_sawText = false;
};

} // namespace wavelog::meetfile
