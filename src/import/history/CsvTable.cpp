/*
 * Reads comma-separated text through the stream's buffer into rows of optional fields, each marked
 * with the line its record starts on. The first record becomes the header, and columns are found
 * in it by name. Quoted fields may hold commas, doubled quotes and line breaks. A field that is
 * not valid UTF-8 is taken as Windows-1252 and converted. CsvFile::parse reads a whole text into a
 * table in one pass.
 */
#include "import/history/CsvTable.h"

#include "text/Cp1252.h"
#include "text/TextCase.h"

#include <sstream>

namespace wavelog::import::history {

namespace {

bool isUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits set the length: 110xxxxx means 2 bytes, 1110xxxx means 3, and
        // 11110xxx means 4. Any other byte of 0x80 or more fails.
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size())
            return false;
        // Each following byte must be 10xxxxxx, and a sequence cut off by the end has already
        // failed.
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2)
                return false;
        i += n;
    }
    return true;
}

// Header names compare trimmed and without regard to case. The first match wins, and -1 means none
// matched.
int columnOf(const std::vector<std::string>& header, const std::string& name) {
    for (std::size_t i = 0; i < header.size(); ++i)
        if (text::equalsNoCase(text::trimBlanks(header[i]), name))
            return static_cast<int>(i);
    return -1;
}

constexpr int kEnd = std::char_traits<char>::eof();

} // namespace

CsvReader::CsvReader(std::istream& in) : m_in(in.rdbuf()) {
    // Access may start a UTF-8 export with a byte-order mark.
    if (m_in && m_in->sgetc() == 0xEF) {
        std::string mark;
        for (int i = 0; i < 3 && m_in->sgetc() != kEnd; ++i)
            mark += static_cast<char>(m_in->sbumpc());
        if (mark != "\xEF\xBB\xBF")
            for (auto it = mark.rbegin(); it != mark.rend(); ++it)
                m_in->sputbackc(*it);
    }
    CsvRow header;
    // A file with no records leaves the header empty, and an empty header field becomes "".
    if (record(header))
        for (const auto& f : header.fields)
            m_header.push_back(f.value_or(""));
}

int CsvReader::column(const std::string& name) const {
    return columnOf(m_header, name);
}

bool CsvReader::next(CsvRow& row) {
    return record(row);
}

// One record: fields up to a line break outside quotes. Blank lines are passed over.
bool CsvReader::record(CsvRow& row) {
    if (!m_in)
        return false;
    for (;;) {
        row.fields.clear();
        // row.line is m_line as it stands before the record is read, so the breaks inside the
        // record count only toward the next one.
        row.line = m_line;
        if (m_in->sgetc() == kEnd)
            return false;
        std::string field;
        bool quoted = false, wasQuoted = false, started = false;
        const auto endField = [&] {
            if (!isUtf8(field))
                field = text::cp1252ToUtf8(field);
            // A quoted empty field gives "", while an unquoted empty one gives nullopt. For
            // example, a,,"" gives "a", none, "".
            if (wasQuoted || !field.empty())
                row.fields.emplace_back(std::move(field));
            else
                row.fields.emplace_back(std::nullopt);
            field.clear();
            quoted = wasQuoted = started = false;
        };
        for (;;) {
            const int c = m_in->sbumpc();
            if (c == kEnd) {
                // At the end of input the last field ends even without a line break.
                endField();
                break;
            }
            if (quoted) {
                if (c == '"' && m_in->sgetc() == '"') {
                    m_in->sbumpc();
                    field += '"';
                } else if (c == '"') {
                    quoted = false;
                } else {
                    if (c == '\n')
                        ++m_line;
                    field += static_cast<char>(c);
                }
                continue;
            }
            // A quote opens a quoted field only as the field's first character; a quote later on
            // is kept as text. Characters after a closing quote are appended to the same field.
            if (c == '"' && !started) {
                quoted = wasQuoted = started = true;
            } else if (c == ',') {
                endField();
            } else if (c == '\r' && m_in->sgetc() == '\n') {
                continue;
            } else if (c == '\n') {
                ++m_line;
                endField();
                break;
            } else {
                field += static_cast<char>(c);
                started = true;
            }
        }
        // A line whose only field is empty and unquoted is a blank line, and reading goes on to
        // the next one. A line holding just "" is returned.
        if (!(row.fields.size() == 1 && !row.fields[0]))
            return true;
    }
}

int CsvTable::column(const std::string& name) const {
    return columnOf(header, name);
}

CsvTable CsvFile::parse(const std::string& text) {
    std::istringstream in(text);
    CsvReader reader(in);
    CsvTable table;
    table.header = reader.header();
    CsvRow row;
    // record clears the row's fields before each read, so the one row can be reused.
    while (reader.next(row))
        table.rows.push_back(row);
    return table;
}

} // namespace wavelog::import::history
