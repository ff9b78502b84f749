/*
 * Writes report text through a settings::ReplacedFile stream, converting each piece from UTF-8 to
 * Windows-1252 and tracking m_column so that atColumn can pad items to fixed character columns.
 * Nothing reaches disk until close() commits.
 */
#include "reports/ReportFile.h"

#include "text/Cp1252.h"
#include "text/HtmlEscape.h"

#include <cstdio>
#include <stdexcept>

namespace wavelog::reports {

std::string printNumber(long number) {
    return (number < 0 ? "" : " ") + std::to_string(number) + " ";
}

std::string printSingle(double value) {
    char buffer[32];
    // Narrowing to float first makes the value print at single precision: 0.1 comes out as "0.1"
    // rather than a long double expansion, and "%.7g" caps it at seven significant digits.
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(static_cast<float>(value)));
    std::string digits = buffer;
    // A leading zero is dropped, so "0.5" becomes ".5" and "-0.5" becomes "-.5"; a lone "0" keeps
    // its digit.
    if (digits.rfind("0.", 0) == 0)
        digits.erase(0, 1);
    else if (digits.rfind("-0.", 0) == 0)
        digits.erase(1, 1);
    return (digits[0] == '-' ? "" : " ") + digits + " ";
}

ReportFile::ReportFile(const std::filesystem::path& path, Mode mode)
    : m_path(path), m_file(path, mode == Mode::Append ? settings::ReplacedFile::Start::OldContent
                                                      : settings::ReplacedFile::Start::Empty),
      m_out(m_file.stream()) {}

void ReportFile::write(std::string_view text) {
    const std::string bytes = text::utf8ToCp1252(text);
    m_out << bytes;
    m_column += static_cast<int>(bytes.size());
}

void ReportFile::writeHtml(std::string_view text) {
    m_out << text::utf8ToCp1252(text::htmlText(text));
    // The column advances by the unescaped length, so "&" counts one column although "&amp;" is
    // written.
    m_column += static_cast<int>(text::utf8ToCp1252(text).size());
}

void ReportFile::endLine() {
    m_out << "\r\n";
    m_column = 1;
}

void ReportFile::atColumn(int column) {
    if (m_column > column)
        endLine();
    if (m_column < column) {
        m_out << std::string(static_cast<std::size_t>(column - m_column), ' ');
        m_column = column;
    }
}

void ReportFile::close() {
    m_file.commit();
}

} // namespace wavelog::reports
