// An Access (.mdb) results file read through mdbtools: each table the history import needs is
// written by mdb-export as a CSV file into a temporary folder, which HistoryImport then reads.
#pragma once

#include <filesystem>
#include <string>

namespace wavelog::import::history {

class MdbExport {
public:
    // Whether the path names an Access file (".mdb" or ".accdb") rather than a folder.
    static bool isAccessFile(const std::string& path);

    // Exports the tables of historyTables() that the file holds (as mdb-tables -1 lists
    // them) into a new temporary folder and returns it; the caller removes it. mdb-tables and
    // mdb-export are run from PATH with an argument list, no shell. Throws ImportError naming the
    // file when mdbtools is missing (saying how to get it) or a program fails.
    static std::filesystem::path exportTables(const std::string& mdbFile);

    // The hint shown when mdbtools is missing.
    static std::string installHint();
};

} // namespace wavelog::import::history
