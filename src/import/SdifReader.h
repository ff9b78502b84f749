// Reads an SDIF file forward, one record at a time, with a small push-back stack for looking ahead.
// Holds nothing of the file but the line being read and the records pushed back.
#pragma once

#include "import/SdifRecord.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace wavelog::import {

class SdifReader {
public:
    // Opens the file from its start. Throws ImportError naming the file when it cannot be opened.
    explicit SdifReader(const std::string& path);

    // Makes the next record current: the record pushed back last, otherwise the next line of the
    // file that is not blank. Returns false at the end of the file (current() then keeps the
    // record read last). Throws ImportError when the file cannot be read further.
    bool readRecord();
    // Reads the next record and pushes it back: it is current now and is read again by the next
    // readRecord. Returns false at the end of the file.
    bool peekRecord();
    // Hands the current record back to be read again; at most ten records wait at once.
    void pushBack();
    // Makes the next record of that code current, as readRecord would reach it, passing over the
    // lines of other records after their first bytes: for a pass that looks at one kind of record.
    // Returns false at the end of the file.
    bool readRecordOf(std::string_view code);

    const SdifRecord& current() const { return m_current; }
    const std::string& path() const { return m_path; }
    // How many records read so far held NUL bytes (read as blanks); of the lines readRecordOf
    // passes over, only the bytes it read count.
    long nulRecords() const { return m_nulRecords; }

    // The share of the file's bytes read so far, 0 to 1.
    double fraction() const;

    static constexpr std::size_t kPushBackDepth = 10;
    // Bytes read from the file at once.
    static constexpr std::size_t kChunkSize = 64 * 1024;

private:
    bool readLine(std::string& line);
    bool fillChunk();
    void keep(std::string& line, const char* begin, const char* end, bool& leading);
    void append(std::string& line, const char* begin, const char* end);

    std::string m_path;
    std::ifstream m_in;
    // The chunk being read: a fixed buffer, so that memory does not grow with the file.
    std::vector<char> m_chunk;
    std::size_t m_chunkPos = 0;
    std::size_t m_chunkEnd = 0;
    std::string m_lineText; // reused for every line
    std::uintmax_t m_size = 0;
    std::uintmax_t m_consumed = 0;
    long m_line = 0;
    bool m_atStart = true;
    bool m_lineHadNul = false;
    // The code readRecordOf looks for, and whether the line being read is of another one.
    std::string_view m_wantedCode;
    bool m_passingOver = false;
    long m_nulRecords = 0;
    SdifRecord m_current;
    std::vector<SdifRecord> m_pushedBack;
};

} // namespace wavelog::import
