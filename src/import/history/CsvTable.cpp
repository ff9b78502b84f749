#include "import/history/CsvTable.h"

#include "import/ImportError.h"
#include "text/Cp1252.h"
#include "text/TextCase.h"

#include <fstream>
#include <sstream>

namespace wavelog::import::history {

namespace {

bool isUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size())
            return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2)
                return false;
        i += n;
    }
    return true;
}

// Splits the text into records of fields. A quoted field may hold commas, doubled quotes and line
// breaks; a line break outside quotes ends the record, CR LF and LF alike.
std::vector<CsvRow> records(const std::string& text) {
    std::vector<CsvRow> out;
    CsvRow row;
    std::string field;
    bool quoted = false;    // inside quotes
    bool wasQuoted = false; // the field began with a quote
    bool fieldStarted = false;
    long line = 1;
    row.line = 1;
    const auto endField = [&] {
        if (wasQuoted || !field.empty())
            row.fields.emplace_back(field);
        else
            row.fields.emplace_back(std::nullopt);
        field.clear();
        wasQuoted = false;
        fieldStarted = false;
    };
    const auto endRow = [&] {
        endField();
        // A line with nothing on it (a blank line, the end of the file) is no row.
        if (!(row.fields.size() == 1 && !row.fields[0]))
            out.push_back(row);
        row = CsvRow{};
        row.line = line + 1;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                if (c == '\n')
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == '"' && !fieldStarted) {
            quoted = wasQuoted = fieldStarted = true;
        } else if (c == ',') {
            endField();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        } else if (c == '\n') {
            endRow();
            ++line;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (fieldStarted || !row.fields.empty())
        endRow();
    return out;
}

} // namespace

int CsvTable::column(const std::string& name) const {
    for (std::size_t i = 0; i < header.size(); ++i)
        if (text::equalsNoCase(text::trimBlanks(header[i]), name))
            return static_cast<int>(i);
    return -1;
}

CsvTable CsvFile::parse(const std::string& raw) {
    std::string text = raw;
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    if (!isUtf8(text))
        text = text::cp1252ToUtf8(text);
    std::vector<CsvRow> rows = records(text);
    CsvTable table;
    if (rows.empty())
        return table;
    for (const auto& f : rows.front().fields)
        table.header.push_back(f.value_or(""));
    rows.erase(rows.begin());
    table.rows = std::move(rows);
    return table;
}

CsvTable CsvFile::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ImportError(path, 0, "cannot be read");
    std::ostringstream all;
    all << in.rdbuf();
    return parse(all.str());
}

} // namespace wavelog::import::history
