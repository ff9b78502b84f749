/*
 * Reads a byte buffer field by field with one position cursor. field takes a quoted or unquoted
 * value, number takes a number's leading part, and line takes the rest of a line; each then steps
 * over one comma, CR, LF or CR LF. Text comes back converted from Windows-1252 to UTF-8, and each
 * read sets a flag when it saw non-blank text, which takeSawText reports and clears.
 */
#include "meetfile/FieldReader.h"

#include "text/Cp1252.h"
#include "text/TextCase.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace wavelog::meetfile {

// The sign, digits and dots at the start go to strtod: "  -12.5kg" gives -12.5, "1.2.3" gives 1.2,
// and "-." gives nullopt since it holds no digit.
std::optional<double> FieldReader::leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::size_t j = i;
    if (j < text.size() && (text[j] == '-' || text[j] == '+'))
        ++j;
    const std::size_t digitsStart = j;
    while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.'))
        ++j;
    const std::string number(text.substr(i, j - i));
    if (j == digitsStart || number.find_first_of("0123456789") == std::string::npos)
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    if (end == number.c_str())
        return std::nullopt;
    return value;
}

std::optional<std::string> FieldReader::field() {
    if (atEnd())
        return std::nullopt;
    skipBlanks();
    std::string value;
    if (m_pos < m_bytes.size() && m_bytes[m_pos] == '"') {
        // A quoted value ends at the next quote, with no doubled-quote escape; with no closing
        // quote it takes the rest of the buffer.
        const auto close = m_bytes.find('"', m_pos + 1);
        const auto end = close == std::string::npos ? m_bytes.size() : close;
        value = m_bytes.substr(m_pos + 1, end - m_pos - 1);
        m_pos = std::min(m_bytes.size(), end + 1);
        // Whatever follows the closing quote up to the field's end belongs to no field.
        skipToDelimiter();
    } else {
        const auto end = m_bytes.find_first_of(",\r\n", m_pos);
        // Unquoted values are trimmed, while quoted ones keep their blanks.
        value = m_bytes.substr(m_pos, (end == std::string::npos ? m_bytes.size() : end) - m_pos);
        m_pos = end == std::string::npos ? m_bytes.size() : end;
        value = text::trimBlanks(value);
    }
    consumeDelimiter();
    noteText(value);
    return text::cp1252ToUtf8(value);
}

std::optional<double> FieldReader::number() {
    if (atEnd())
        return std::nullopt;
    skipBlanks();
    const auto end = m_bytes.find_first_of(" \t,\r\n", m_pos);
    const std::string value = m_bytes.substr(m_pos, (end == std::string::npos ? m_bytes.size() : end) - m_pos);
    m_pos = end == std::string::npos ? m_bytes.size() : end;
    // Blanks after the number are skipped so that a comma after them still ends this field: "12
    // ,3" reads 12, then 3.
    skipBlanks();
    consumeDelimiter();
    noteText(value);
    return leadingNumber(value);
}

std::optional<std::string> FieldReader::line() {
    if (atEnd())
        return std::nullopt;
    // line keeps its leading and trailing blanks.
    const auto end = m_bytes.find_first_of("\r\n", m_pos);
    std::string value = m_bytes.substr(m_pos, (end == std::string::npos ? m_bytes.size() : end) - m_pos);
    m_pos = end == std::string::npos ? m_bytes.size() : end;
    consumeDelimiter();
    noteText(value);
    return text::cp1252ToUtf8(value);
}

bool FieldReader::takeSawText() {
    // Clearing the flag means each call reports only the reads since the last one.
    return std::exchange(m_sawText, false);
}

void FieldReader::noteText(const std::string& value) {
    // Judged on the raw bytes before conversion; a value of only blanks and tabs does not count.
    if (value.find_first_not_of(" \t") != std::string::npos)
        m_sawText = true;
}

void FieldReader::skipBlanks() {
    while (m_pos < m_bytes.size() && (m_bytes[m_pos] == ' ' || m_bytes[m_pos] == '\t'))
        ++m_pos;
}

void FieldReader::skipToDelimiter() {
    const auto end = m_bytes.find_first_of(",\r\n", m_pos);
    m_pos = end == std::string::npos ? m_bytes.size() : end;
}

void FieldReader::consumeDelimiter() {
    if (m_pos >= m_bytes.size())
        return;
    if (m_bytes[m_pos] == ',') {
        ++m_pos;
    } else if (m_bytes[m_pos] == '\r') {
        // CR LF is taken as one line end, so no empty field follows it.
        ++m_pos;
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == '\n')
            ++m_pos;
    } else if (m_bytes[m_pos] == '\n') {
        ++m_pos;
    }
}

} // namespace wavelog::meetfile
