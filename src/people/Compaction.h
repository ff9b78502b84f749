// Compaction of the results database: the file as it was is kept beside it under the root name
// with ".mdo", and the database itself is rewritten without the space of deleted rows (every
// table, index, relation and row kept, keys going on from where they were).
#pragma once

#include <functional>
#include <string>

namespace wavelog::db {
class dBase;
}

namespace wavelog::people {

class Compaction {
public:
    // The steps of a compaction, in order; an observer hears of each when it is done.
    enum class Step {
        LeftoversRemoved, // copies that an interrupted compaction left are gone
        CopyWritten,      // the state before compaction is in the temporary copy
        BackupNamed,      // the copy is the .mdo file too
        CopyRemoved,      // only the .mdo file holds the copy
        Compacted,        // the database file is rewritten
    };
    using StepObserver = std::function<void(Step)>;

    // What becomes of the backup of an earlier compaction: kept (the compaction then refuses), or
    // replaced by the new one once that is complete (the user was told and agreed).
    enum class OldBackup { Keep, Replace };

    // The backup name of a database file: its folder, its root name (up to the first dot) and ".mdo".
    static std::string backupName(const std::string& databaseFile);

    // The temporary copy's name while the backup is written: root name and ".compacting.tmp".
    static std::string temporaryName(const std::string& databaseFile);

    // Compacts the session's database and leaves the session closed. Returns the backup's name.
    //
    // The database file keeps its name throughout: it is rewritten in place under SQLite's own
    // atomic commit, so no moment leaves no database under its name, and a program that writes to
    // the file meanwhile (an import beside it) either commits before the rewrite, and its rows are
    // in the compacted file, or waits for it to end. The backup is a consistent copy taken before,
    // written under a temporary name first and given the .mdo name only when complete. A temporary
    // copy that an interrupted compaction left behind is removed first.
    //
    // Refuses (std::runtime_error, the database still open and nothing changed) when a file of the
    // backup name exists already, since it may be the only copy of an earlier state, and when a
    // transaction is open. When another program keeps the file busy past the session's busy
    // timeout it throws db::DbBusy; when the rewrite fails, the backup made for it is removed. In
    // both cases the database is as it was and stays open.
    static std::string compact(db::dBase& db);
    static std::string compact(db::dBase& db, const StepObserver& observer);
    // The same, replacing an earlier backup when told to: the new backup is written under the
    // temporary name first and takes the .mdo name in one rename, so that one of the two is always
    // there whole.
    static std::string compact(db::dBase& db, OldBackup oldBackup, const StepObserver& observer = {});
};

} // namespace wavelog::people
