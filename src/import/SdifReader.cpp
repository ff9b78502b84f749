#include "import/SdifReader.h"

#include <filesystem>
#include <system_error>

#include "import/ImportError.h"

namespace wavelog::import {

namespace {

// Bytes of a line kept after its leading blanks: the record and one more, so that a line that is
// longer still is known to be cut without ever holding the rest of it.
constexpr std::size_t kKeep = sdif::kRecordLength + 1;

} // namespace

SdifReader::SdifReader(const std::string& path) : m_path(path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        throw ImportError(path, 0, "is a folder, not a file");
    m_in.open(path, std::ios::binary);
    if (!m_in)
        throw ImportError(path, 0, "cannot be opened for reading");
    const auto size = std::filesystem::file_size(path, error);
    m_size = error ? 0 : size;
}

bool SdifReader::readLine(std::string& line) {
    line.clear();
    std::streambuf* buffer = m_in.rdbuf();
    bool any = false;
    bool leading = true;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            if (m_in.bad())
                throw ImportError(m_path, m_line + 1, "cannot be read further");
            break;
        }
        any = true;
        ++m_consumed;
        // Lines end in CR LF, LF alone (files from Unix tools) or CR alone.
        if (c == '\n')
            break;
        if (c == '\r') {
            if (buffer->sgetc() == '\n') {
                buffer->sbumpc();
                ++m_consumed;
            }
            break;
        }
        // A NUL byte reads as a blank: fixed-width fields of some exporters are NUL-filled, and
        // text with NULs must not reach the database.
        const char ch = c == 0 ? ' ' : static_cast<char>(c);
        // Leading blanks are dropped before columns are counted.
        if (leading && ch == ' ')
            continue;
        leading = false;
        if (line.size() < kKeep)
            line.push_back(ch);
    }
    if (!any)
        return false;
    ++m_line;
    // A byte-order mark before the first record is an editor's addition, not part of the record.
    if (m_atStart && line.rfind("\xEF\xBB\xBF", 0) == 0)
        line.erase(0, 3);
    m_atStart = false;
    return true;
}

bool SdifReader::readRecord() {
    if (!m_pushedBack.empty()) {
        m_current = m_pushedBack.back();
        m_pushedBack.pop_back();
        return true;
    }
    std::string line;
    while (readLine(line)) {
        // Lines that are blank after trimming never become records: some exporters put empty
        // lines between meets or at the end.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        if (line.empty())
            continue;
        m_current = SdifRecord(line, m_line);
        return true;
    }
    return false;
}

bool SdifReader::peekRecord() {
    if (!readRecord())
        return false;
    pushBack();
    return true;
}

void SdifReader::pushBack() {
    if (m_pushedBack.size() >= kPushBackDepth)
        throw ImportError(m_path, m_current.lineNumber(), "too many records read ahead");
    m_pushedBack.push_back(m_current);
}

double SdifReader::fraction() const {
    if (m_size == 0)
        return 1.0;
    const double share = static_cast<double>(m_consumed) / static_cast<double>(m_size);
    return share > 1.0 ? 1.0 : share;
}

} // namespace wavelog::import
