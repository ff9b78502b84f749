#include "reports/ReportFile.h"

#include "db/Dates.h"
#include "text/Cp1252.h"
#include "text/HtmlEscape.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace wavelog::reports {

db::Date localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string dateText(const db::Date& date) {
    if (!date.valid())
        return {};
    db::Dates dates;
    dates.setDDate(date);
    return dates.formatDate();
}

std::string printNumber(long number) {
    return (number < 0 ? "" : " ") + std::to_string(number) + " ";
}

std::string printSingle(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(static_cast<float>(value)));
    std::string digits = buffer;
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
