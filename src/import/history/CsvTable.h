// One table of an old results database as a CSV text export writes it: a header line of column
// names, then one row a line. Both Access's text export and mdb-export (mdbtools) write this form.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace wavelog::import::history {

struct CsvRow {
    long line = 0; // the line the row begins on, from 1 (the header is line 1)
    // One field per value; nullopt for an empty unquoted field, which both tools write for NULL.
    std::vector<std::optional<std::string>> fields;
};

// Reads a CSV stream row by row, so that a table of millions of swims never sits in memory whole.
// A quoted field may hold commas, doubled quotes and line breaks; CR LF and LF end a row alike;
// blank lines are no rows; a byte-order mark before the header is passed over. A field that is not
// UTF-8 is taken as Windows-1252, which Access writes by default.
class CsvReader {
public:
    // Reads the header line. The stream must outlive the reader.
    explicit CsvReader(std::istream& in);

    const std::vector<std::string>& header() const { return m_header; }
    // The position of a column by name, without regard to case or blanks around it; -1 when none.
    int column(const std::string& name) const;
    // The next row; false at the end of the stream.
    bool next(CsvRow& row);

private:
    bool record(CsvRow& row);

    std::streambuf* m_in;
    std::vector<std::string> m_header;
    long m_line = 1;
};

// A whole table in memory, for small files and tests.
struct CsvTable {
    std::vector<std::string> header;
    std::vector<CsvRow> rows;

    int column(const std::string& name) const;
};

class CsvFile {
public:
    static CsvTable parse(const std::string& text);
};

} // namespace wavelog::import::history
