// Compaction of the results database: the file as it was is kept beside it under the root name
// with ".mdo", and a compacted copy (every table, index, relation and row, without the space of
// deleted rows) takes the database's own name.
#pragma once

#include <string>

namespace wavelog::db {
class dBase;
}

namespace wavelog::people {

class Compaction {
public:
    // The backup name of a database file: its folder, its root name (up to the first dot) and ".mdo".
    static std::string backupName(const std::string& databaseFile);

    // Compacts the session's database and leaves the session closed. Returns the backup's name.
    // Refuses (std::runtime_error, the database still open and nothing changed) when a file of the
    // backup name exists already, since it may be the only copy of an earlier state, and when a
    // transaction is open. The compacted copy is written and checked before either file is renamed;
    // when a rename fails the files are put back as they were and the error says so.
    static std::string compact(db::dBase& db);
};

} // namespace wavelog::people
