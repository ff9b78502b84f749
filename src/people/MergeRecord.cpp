/*
 * Keeps the merge tables and takes a merge back. Snapshots are copied through the columns that
 * Swimmers and MergeSwimmers share. undo checks that the merge and its kept swimmer exist, puts
 * the other row back from its snapshot, and returns the rows listed in MergeRows to it. It then
 * restores the kept row's columns where the merge's values still stand and deletes the merge's
 * records, all in one transaction.
 */
#include "people/MergeRecord.h"

#include "db/DbError.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/dBase.h"

#include <algorithm>

namespace wavelog::people {
namespace {

// The tables createTables makes when missing; only these four are created.
constexpr const char* kTables[] = {"SwimmerMerges", "MergeRows", "MergeSwimmers", "SwimmerAlias"};

std::vector<std::string> columnNames(db::dBase& db, const char* table) {
    std::vector<std::string> names;
    auto rows = db.openRecord("SELECT name FROM pragma_table_info(?1) ORDER BY cid", table);
    for (; !rows.eof(); rows.moveNext())
        names.push_back(rows.text("name"));
    return names;
}

// The tables whose swimmer column a merge changed, with the column.
struct Moved {
    // key is the column that MergeRows.RowKey refers to, and swimmer is the column a merge
    // rewrote.
    const char* table;
    const char* key;
    const char* swimmer;
};
constexpr Moved kMoved[] = {{"Events", "EventKey", "SwimmerKey"},
                            {"Relay", "RelayKey", "KidKey"},
                            {"Records", "RecordKey", "SwimmerKey"},
                            {"SwimmerAlias", "AliasKey", "SwimmerKey"}};

} // namespace

void MergeRecord::createTables(db::dBase& db) {
    for (const char* table : kTables)
        if (!db.tableExists(table))
            db::Schema::createTable(db, table);
}

// Follows the column order of Swimmers and skips any column MergeSwimmers lacks, so an older file
// copies without error.
std::vector<std::string> MergeRecord::snapshotColumns(db::dBase& db) {
    const auto kept = columnNames(db, "MergeSwimmers");
    std::vector<std::string> columns;
    for (const auto& column : columnNames(db, "Swimmers"))
        if (std::find(kept.begin(), kept.end(), column) != kept.end())
            columns.push_back(column);
    return columns;
}

// {"A", "B"} gives "A, B"; no columns give "".
std::string MergeRecord::columnList(const std::vector<std::string>& columns) {
    std::string list;
    for (const auto& column : columns)
        list += (list.empty() ? "" : ", ") + column;
    return list;
}

std::vector<MergeEntry> MergeRecord::list(db::dBase& db) {
    std::vector<MergeEntry> entries;
    // A file that never had a merge lacks the table; it gets an empty list, not an error.
    if (!db.tableExists("SwimmerMerges"))
        return entries;
    // moved counts this merge's MergeRows entries with a subquery per merge row.
    auto rows = db.openRecord("SELECT m.MergeKey, m.KeptKey, m.OtherKey, m.KeptName, m.OtherName, m.MergedAt, "
                              "(SELECT count(*) FROM MergeRows r WHERE r.MergeKey = m.MergeKey) AS moved "
                              "FROM SwimmerMerges m ORDER BY m.MergeKey DESC");
    for (; !rows.eof(); rows.moveNext())
        entries.push_back({static_cast<db::Key>(rows.integer("MergeKey")),
                           static_cast<db::Key>(rows.integer("KeptKey")),
                           static_cast<db::Key>(rows.integer("OtherKey")), rows.text("KeptName"),
                           rows.text("OtherName"), rows.text("MergedAt"), static_cast<long>(rows.integer("moved"))});
    return entries;
}

void MergeRecord::undo(db::dBase& db, db::Key mergeKey) {
    // All the changes below are committed together at the end.
    db::Transaction transaction(db);
    auto merge =
        db.tableExists("SwimmerMerges")
            ? db.openRecord("SELECT KeptKey, OtherKey, KeptName FROM SwimmerMerges WHERE MergeKey = ?1", mergeKey)
            : db::RecordSet();
    // Without the table an empty RecordSet stands in, so both cases throw the same error.
    if (merge.empty())
        throw db::DbError("no merge has the key " + std::to_string(mergeKey) + " (wavelog-cli merges lists them)");
    const db::Key kept = static_cast<db::Key>(merge.integer("KeptKey"));
    const db::Key other = static_cast<db::Key>(merge.integer("OtherKey"));
    // The moved rows would go back to a swimmer that no longer exists, so the undo stops here.
    if (db::asInt(db.scalar("SELECT count(*) FROM Swimmers WHERE SwimmerKey = ?1", kept)) == 0)
        throw db::DbError("the merge " + std::to_string(mergeKey) + " cannot be taken back: its kept swimmer " +
                          merge.text("KeptName") + " is gone (take back the later merge first)");

    const auto names = snapshotColumns(db);
    const std::string columns = columnList(names);
    // SwimmerKey is among the shared columns, so the other row comes back under its own key.
    db.execute("INSERT INTO Swimmers (" + columns + ") SELECT " + columns +
                   " FROM MergeSwimmers WHERE MergeKey = ?1 AND Role = 'Other'",
               mergeKey);
    for (const auto& m : kMoved) {
        const std::string t = m.table;
        if (!db.tableExists(t))
            continue;
        // Parameters: ?1 is the merge, ?2 the kept key, ?3 the other key. Only rows still on the
        // kept swimmer go back; a row moved elsewhere since stays where it is.
        db.execute("UPDATE " + t + " SET " + m.swimmer + " = ?3 WHERE " + m.key +
                       " IN (SELECT RowKey FROM MergeRows WHERE MergeKey = ?1 AND TableName = '" + t + "') AND +" +
                       m.swimmer + " = ?2",
                   mergeKey, kept, other);
    }
    // Each column of the kept row gets its value from before the merge back where it still holds
    // what the merge left there: a change made since is the user's and stays.
    for (const auto& column : names) {
        // The kept row's key must not change, or the rows left on it would lose their swimmer.
        if (column == "SwimmerKey")
            continue;
        // IS compares null-safely, so a column the merge left null still matches and gets its old
        // value back, while a value edited since does not match.
        db.execute("UPDATE Swimmers SET " + column + " = (SELECT b." + column +
                       " FROM MergeSwimmers b WHERE b.MergeKey = ?1 AND b.Role = 'Kept') WHERE SwimmerKey = ?2 AND " +
                       column + " IS (SELECT a." + column +
                       " FROM MergeSwimmers a WHERE a.MergeKey = ?1 AND a.Role = 'After')",
                   mergeKey, kept);
    }
    // Removes the records of this merge only, so other merges can still be listed and taken back.
    db.execute("DELETE FROM SwimmerAlias WHERE MergeKey = ?1", mergeKey);
    db.execute("DELETE FROM MergeRows WHERE MergeKey = ?1", mergeKey);
    db.execute("DELETE FROM MergeSwimmers WHERE MergeKey = ?1", mergeKey);
    db.execute("DELETE FROM SwimmerMerges WHERE MergeKey = ?1", mergeKey);
    transaction.commit();
}

} // namespace wavelog::people
