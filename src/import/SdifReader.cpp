#include "import/SdifReader.h"

#include "import/ImportError.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace wavelog::import {

namespace {

// Bytes of a line kept after its leading blanks: the record and one more, so that a line that is
// longer still is known to be cut without ever holding the rest of it.
constexpr std::size_t kKeep = sdif::kRecordLength + 1;

// The first CR or LF in [begin, end), or end. Looked for in windows a few records long, so that a
// file whose lines end in one of the two is never searched far ahead for the other.
const char* lineEnd(const char* begin, const char* end) {
    constexpr std::size_t window = 4 * sdif::kRecordLength;
    while (begin != end) {
        const std::size_t size = std::min(window, static_cast<std::size_t>(end - begin));
        const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', size));
        const std::size_t before = lf ? static_cast<std::size_t>(lf - begin) : size;
        if (const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', before)))
            return cr;
        if (lf)
            return lf;
        begin += size;
    }
    return end;
}

} // namespace

SdifReader::SdifReader(const std::string& path) : m_path(path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        throw ImportError(path, 0, "is a folder, not a file");
    m_chunk.resize(kChunkSize);
    m_in.open(path, std::ios::binary);
    if (!m_in)
        throw ImportError(path, 0, "cannot be opened for reading");
    const auto size = std::filesystem::file_size(path, error);
    m_size = error ? 0 : size;
}

bool SdifReader::fillChunk() {
    m_in.read(m_chunk.data(), static_cast<std::streamsize>(m_chunk.size()));
    if (m_in.bad())
        throw ImportError(m_path, m_line + 1, "cannot be read further");
    m_chunkPos = 0;
    m_chunkEnd = static_cast<std::size_t>(m_in.gcount());
    return m_chunkEnd > 0;
}

// Appends the bytes of a line to what is kept of it: leading blanks are dropped before columns are
// counted, a NUL byte reads as a blank (fixed-width fields of some exporters are NUL-filled, and
// text with NULs must not reach the database), and no more than kKeep bytes are held.
void SdifReader::keep(std::string& line, const char* begin, const char* end, bool& leading) {
    if (m_passingOver)
        return;
    if (leading) {
        while (begin != end && (*begin == ' ' || *begin == '\0')) {
            m_lineHadNul = m_lineHadNul || *begin == '\0';
            ++begin;
        }
        if (begin == end)
            return;
        leading = false;
    }
    // A line of another code than the one looked for is known by its first bytes (as they read,
    // NULs as blanks); the first line is kept whole, since a byte-order mark may stand before its code.
    if (!m_wantedCode.empty() && !m_atStart && line.size() < m_wantedCode.size()) {
        const std::size_t missing = m_wantedCode.size() - line.size();
        const char* codeEnd = begin + std::min(missing, static_cast<std::size_t>(end - begin));
        append(line, begin, codeEnd);
        begin = codeEnd;
        if (line.size() == m_wantedCode.size() && line != m_wantedCode) {
            m_passingOver = true;
            return;
        }
    }
    append(line, begin, end);
}

void SdifReader::append(std::string& line, const char* begin, const char* end) {
    const std::size_t room = kKeep - std::min(kKeep, line.size());
    const std::size_t count = std::min(room, static_cast<std::size_t>(end - begin));
    const std::size_t from = line.size();
    line.append(begin, count);
    if (std::memchr(begin, '\0', count) != nullptr) {
        m_lineHadNul = true;
        std::replace(line.begin() + static_cast<std::ptrdiff_t>(from), line.end(), '\0', ' ');
    }
}

bool SdifReader::readLine(std::string& line) {
    line.clear();
    m_lineHadNul = false;
    m_passingOver = false;
    bool any = false;
    bool leading = true;
    for (;;) {
        if (m_chunkPos == m_chunkEnd && !fillChunk())
            break;
        any = true;
        const char* begin = m_chunk.data() + m_chunkPos;
        const char* end = m_chunk.data() + m_chunkEnd;
        // Lines end in CR LF, LF alone (files from Unix tools) or CR alone.
        const char* stop = lineEnd(begin, end);
        keep(line, begin, stop, leading);
        const auto used = static_cast<std::size_t>(stop - begin);
        m_chunkPos += used;
        m_consumed += used;
        if (stop == end)
            continue; // the line goes on in the next chunk
        ++m_chunkPos;
        ++m_consumed;
        if (*stop == '\r' && (m_chunkPos < m_chunkEnd || fillChunk()) && m_chunk[m_chunkPos] == '\n') {
            ++m_chunkPos;
            ++m_consumed;
        }
        break;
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
    while (readLine(m_lineText)) {
        // Lines that are blank after trimming never become records: some exporters put empty
        // lines between meets or at the end. The leading blanks are gone already (only blanks after
        // a byte-order mark are left), so the search stops at the first byte of any other line;
        // trailing blanks need no trimming, since the record pads with blanks anyway.
        if (m_lineText.find_first_not_of(' ') == std::string::npos)
            continue;
        m_current.assign(m_lineText, m_line);
        if (m_lineHadNul)
            ++m_nulRecords;
        return true;
    }
    return false;
}

bool SdifReader::readRecordOf(std::string_view code) {
    m_wantedCode = code;
    bool found = false;
    while (!found && readRecord())
        found = m_current.is(code);
    m_wantedCode = {};
    return found;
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
