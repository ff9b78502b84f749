// What each merge of two swimmer rows changed, kept in tables of our own (SwimmerMerges, MergeRows,
// MergeSwimmers) so that a merge can be taken back exactly: the rows that moved to the kept swimmer,
// the merged row as it was, and the kept row before and after the merge.
#pragma once

#include "db/Value.h"

#include <string>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::people {

// One stored merge as the lists show it.
struct MergeEntry {
    db::Key mergeKey = 0;
    db::Key keptKey = 0;
    db::Key otherKey = 0;
    std::string keptName;  // "LAST, FIRST" of the kept row, as it was
    std::string otherName; // of the row merged into it
    std::string mergedAt;  // "YYYY-MM-DD HH:MM:SS", UTC
    long rowsMoved = 0;    // swims, splits, relay legs and aliases that moved
};

class MergeRecord {
public:
    // The tables a merge writes, made when missing (in the caller's transaction).
    static void createTables(db::dBase& db);

    // The columns of Swimmers a snapshot holds: those of the current file that the snapshot table
    // has too, so that a file with fewer columns is copied without error.
    static std::vector<std::string> snapshotColumns(db::dBase& db);
    // The names joined by ", ", for a statement's column list.
    static std::string columnList(const std::vector<std::string>& columns);

    // Every merge not taken back, newest first; empty when none was ever made.
    static std::vector<MergeEntry> list(db::dBase& db);

    // Takes a merge back in one transaction: the merged row returns under its own key, the rows that
    // moved return to it, the kept row's columns that the merge filled get their old values again
    // (unless changed since), the alias goes and the record is forgotten. Undone right after the
    // merge, every table is as it was before it. Throws DbError, changing nothing, when there is no
    // such merge or the kept swimmer is gone (merged again into another: take that back first).
    static void undo(db::dBase& db, db::Key mergeKey);
};

} // namespace wavelog::people
