// One table of an old results database as a CSV text export writes it: a header line of column
// names, then one row a line. Both Access's text export and mdb-export (mdbtools) write this form.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wavelog::import::history {

struct CsvRow {
    long line = 0; // the line the row begins on, from 1 (the header is line 1)
    // One field per value; nullopt for an empty unquoted field, which both tools write for NULL.
    std::vector<std::optional<std::string>> fields;
};

struct CsvTable {
    std::vector<std::string> header;
    std::vector<CsvRow> rows;

    // The position of a column by name, without regard to case; -1 when the header lacks it.
    int column(const std::string& name) const;
};

class CsvFile {
public:
    // Reads a whole file; throws ImportError naming the file when it cannot be read. Text that is
    // not UTF-8 is taken as Windows-1252, which Access writes by default.
    static CsvTable read(const std::string& path);
    // The same from text already in memory.
    static CsvTable parse(const std::string& text);
};

} // namespace wavelog::import::history
