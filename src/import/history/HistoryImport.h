// Brings the history of an old results database into a new, empty Wavelog database: its clubs,
// swimmers, meets, swims (with their splits and relay lead-offs), relay legs and the meet types it
// added to the five every database has, keys kept, from a
// folder of CSV files, one per table, named after the table (Swimmers.csv). All in one transaction.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::import::history {

// A row that did not come in: its table, its key as the file gives it, the line and why.
struct RefusedRow {
    std::string table;
    std::string key;
    long line = 0;
    std::string reason;
};

struct HistoryReport {
    struct TableCount {
        std::string table;
        long read = 0;
        long broughtIn = 0;
        bool fileFound = false;
        long alreadyThere = 0; // meet types a new database holds already (its five seed rows)
    };
    std::vector<TableCount> tables; // MeetType, Clubs, Swimmers, Meets, Events, Relay
    // The Events rows brought in, by kind.
    long swims = 0, relaySwims = 0, splits = 0, leadOffs = 0;
    std::vector<RefusedRow> refused;
    // Columns of a file that no table has, passed over ("Swimmers.csv: column Fax").
    std::vector<std::string> notes;

    // The report as lines of text, as both front ends show it: what came in, then each refused row,
    // at most maxRefused of them and then a line saying how many more there are.
    std::vector<std::string> lines(std::size_t maxRefused = static_cast<std::size_t>(-1)) const;
};

class HistoryImport {
public:
    // Reads the folder's CSV files into the database, which must be new: no swimmer, meet, swim or
    // relay leg, and no club but the unattached club UN a new database holds (it is replaced by the
    // history's clubs, and added again when they have none with code UN). Rows that cannot be stored
    // are refused and reported (a value too long for its column, a date that is no date, a swim
    // naming no swimmer or meet, a split of a swim not brought in, a short row, a repeated key); the
    // rest comes in. A missing file brings nothing for its table. Throws ImportError, changing
    // nothing, when the database is not empty, a file cannot be read or lacks its key column.
    static HistoryReport run(db::dBase& db, const std::string& folder);

    // The same from what a user names: such a folder, or an Access file, which is first exported
    // into a temporary folder by mdbtools (MdbExport) that is removed afterwards.
    static HistoryReport runFrom(db::dBase& db, const std::string& source);
};

} // namespace wavelog::import::history
