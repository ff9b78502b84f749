// A text file the reports write: lines in Windows-1252 with CR LF ends, items laid out at
// character columns, numbers in the print style of the files other programs read back.
#pragma once

#include "db/Date.h"
#include "settings/ReplacedFile.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

namespace wavelog::reports {

// " 12 " (a blank or "-" in the sign place, the digits, one trailing blank): how key files and team
// files write numbers.
std::string printNumber(long number);
// A 32-bit float value in the same style, with up to seven significant digits and no zero before
// the point: " 105.32 ", " .5 ", " 0 ".
std::string printSingle(double value);

class ReportFile {
public:
    enum class Mode { Replace, Append };

    // Creates (or, in Append mode, extends) the file; throws std::runtime_error naming it when it
    // cannot be opened or is a protected file. In either mode the file changes only when close() is
    // reached (settings::ReplacedFile: an appended file is its old bytes and the new ones, put in
    // place whole), so a job that fails or stops halfway leaves no cut-off file.
    explicit ReportFile(const std::filesystem::path& path, Mode mode = Mode::Replace);

    // UTF-8 text, written in Windows-1252 (characters it lacks become '?').
    void write(std::string_view text);
    void writeLine(std::string_view text = {}) {
        write(text);
        endLine();
    }
    // Writes HTML-escaped text; columns count the characters a browser shows, so the columns of a
    // <pre> block stay aligned whatever entities a value needs.
    void writeHtml(std::string_view text);
    void endLine();
    // Pads with blanks so the next character stands in column n (from 1); when the line already
    // reaches past column n, ends it and pads the new line with n - 1 blanks.
    void atColumn(int column);

    // Flushes and closes (Replace mode: puts the file in place); throws std::runtime_error naming
    // the file when the writing failed.
    void close();

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    settings::ReplacedFile m_file;
    std::ostream& m_out;
    int m_column = 1; // column of the next character
};

} // namespace wavelog::reports
