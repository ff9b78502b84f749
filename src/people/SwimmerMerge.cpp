/*
 * Checks and carries out the merge of one swimmer row into another. preview loads both rows,
 * counts what the other row owns, lists the columns it would fill and looks for a refusal. merge
 * repeats preview in its own transaction, records and snapshots the rows, moves every owned row
 * and fills the kept row's gaps. It then adds an alias and deletes the other row. kFills is shared
 * by both, and merge applies it in its order.
 */
#include "people/SwimmerMerge.h"

#include "db/DbError.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "people/MergeRecord.h"
#include "text/TextCase.h"

namespace wavelog::people {
namespace {

// Throws DbError when the key is not stored; a missing RegStatus reads as 1.
DuplicateSwimmer loadSwimmer(db::dBase& db, db::Key key) {
    auto row = db.openRecord("SELECT s.SwimmerKey, s.Lastname, s.Firstname, s.Nickname, c.ClubCode, s.Birthday, "
                             "s.Sex, s.USSID, s.RegStatus FROM Swimmers s LEFT JOIN Clubs c ON c.ClubKey = s.ClubKey "
                             "WHERE s.SwimmerKey = ?1",
                             key);
    if (row.empty())
        throw db::DbError("no swimmer has the key " + std::to_string(key));
    DuplicateSwimmer s;
    s.key = key;
    s.lastname = text::trimBlanks(row.text("Lastname"));
    s.firstname = text::trimBlanks(row.text("Firstname"));
    s.nickname = text::trimBlanks(row.text("Nickname"));
    s.clubCode = text::trimBlanks(row.text("ClubCode"));
    s.birthday = text::trimBlanks(row.text("Birthday"));
    s.sex = text::toUpper(text::trimBlanks(row.text("Sex")));
    s.ussId = text::trimBlanks(row.text("USSID"));
    s.regStatus = row.isNull("RegStatus") ? 1 : static_cast<int>(row.integer("RegStatus"));
    // Only whole swims count: the unary + keeps any SplitEventKey index out of the plan, so the
    // count uses the swimmer's rows only.
    s.swims = static_cast<long>(
        db::asInt(db.scalar("SELECT count(*) FROM Events WHERE SwimmerKey = ?1 AND +SplitEventKey = 0", key)));
    return s;
}

// The kept row's columns that the other row fills when the kept one has them empty. Birthday and
// Cbirth travel together: one is the other written as a number.
struct Fill {
    const char* column;
    const char* emptyTest; // on the kept row
};
// Cbirth must come before Birthday: its test needs the kept Birthday still null, and merge applies
// these tests in order.
constexpr Fill kFills[] = {
    {"USSID", "trim(coalesce(USSID, '')) = ''"},
    {"Cbirth", "Birthday IS NULL AND coalesce(Cbirth, 0) = 0"},
    {"Birthday", "Birthday IS NULL"},
    {"Initials", "trim(coalesce(Initials, '')) = ''"},
    {"Nickname", "trim(coalesce(Nickname, '')) = ''"},
    {"Sex", "trim(coalesce(Sex, '')) = ''"},
    {"Middle", "trim(coalesce(Middle, '')) = ''"},
};

// Whether the other row has something for that column that the kept one lacks.
bool fills(db::dBase& db, const Fill& fill, db::Key kept, db::Key other) {
    // Counts 1 only when both keys exist, the test holds on the kept row and fails on the other;
    // for Cbirth that means the kept row has neither date nor code and the other has one of them.
    const std::string sql = std::string("SELECT count(*) FROM Swimmers k, Swimmers o WHERE k.SwimmerKey = ?1 AND "
                                        "o.SwimmerKey = ?2 AND (SELECT ") +
                            fill.emptyTest + " FROM Swimmers WHERE SwimmerKey = k.SwimmerKey) AND NOT (SELECT " +
                            fill.emptyTest + " FROM Swimmers WHERE SwimmerKey = o.SwimmerKey)";
    return db::asInt(db.scalar(sql, kept, other)) != 0;
}

// Empty when the merge may go ahead. loadSwimmer already put both sexes in capitals, so "f" and
// "F" agree.
std::string refusal(db::dBase& db, const DuplicateSwimmer& kept, const DuplicateSwimmer& other) {
    if (!kept.sex.empty() && !other.sex.empty() && kept.sex != other.sex)
        return "the two swimmers are of different sex";
    // Each side by its swimmer's index only (unary +): a file without statistics must not lead the
    // planner to walk a whole meet or stroke.
    auto same = db.openRecord(
        "SELECT m.MeetName, a.Distance, s.strokeName FROM Events a JOIN Events b ON b.SwimmerKey = ?2 AND "
        "+b.MeetKey = +a.MeetKey AND +b.StrokeKey = +a.StrokeKey AND +b.Distance = +a.Distance AND +b.CourseKey IS "
        "+a.CourseKey AND +b.SplitEventKey = 0 LEFT JOIN Meets m ON m.MeetKey = a.MeetKey LEFT JOIN Strokes s ON "
        "s.strokeKey = a.StrokeKey WHERE a.SwimmerKey = ?1 AND +a.SplitEventKey = 0 LIMIT 1",
        kept.key, other.key);
    // One shared whole swim refuses the merge: same meet, stroke, distance and course, where IS
    // lets two missing courses match.
    if (!same.empty())
        return "both swam the " + std::to_string(same.integer("Distance")) + " " + same.text("strokeName") + " of " +
               text::trimBlanks(same.text("MeetName")) + ": they are two people";
    auto relay = db.openRecord("SELECT m.MeetName FROM Relay x JOIN Relay y ON y.EventKey = x.EventKey AND y.KidKey "
                               "= ?2 JOIN Events e ON e.EventKey = x.EventKey LEFT JOIN Meets m ON m.MeetKey = "
                               "e.MeetKey WHERE x.KidKey = ?1 LIMIT 1",
                               kept.key, other.key);
    // Relay rows of one event that name both swimmers.
    if (!relay.empty())
        return "both swam in one relay of " + text::trimBlanks(relay.text("MeetName")) + ": they are two people";
    return {};
}

// For example, 1 gives "1 swim" and 0 gives "0 swims".
std::string plural(long count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

std::string MergePreview::movesText() const {
    return plural(swims, "swim", "swims") + ", " + plural(splits, "split", "splits") + ", " +
           plural(leadOffs, "lead-off", "lead-offs") + ", " + plural(relayLegs, "relay leg", "relay legs");
}

MergePreview SwimmerMerge::preview(db::Key kept, db::Key other) {
    if (kept == other)
        throw db::DbError("a swimmer cannot be merged with itself (key " + std::to_string(kept) + ")");
    MergePreview preview;
    preview.kept = loadSwimmer(m_db, kept);
    preview.other = loadSwimmer(m_db, other);
    // A row whose SplitEventKey names a swim of the same swimmer is a split; one that names another
    // row (the relay team's swim) is the lead-off leg.
    auto counts =
        m_db.openRecord("SELECT coalesce(sum(e.SplitEventKey = 0), 0) AS swims, "
                        "coalesce(sum(e.SplitEventKey <> 0 AND p.SwimmerKey IS e.SwimmerKey), 0) AS splits, "
                        "coalesce(sum(e.SplitEventKey <> 0 AND p.SwimmerKey IS NOT e.SwimmerKey), 0) AS leadOffs "
                        "FROM Events e LEFT JOIN Events p ON p.EventKey = e.SplitEventKey WHERE e.SwimmerKey = ?1",
                        other);
    // Each sum adds comparisons worth 0 or 1, and coalesce turns the null sum of a swimmer with no
    // rows into 0. A SplitEventKey naming no stored row leaves p null, so that row counts as a
    // lead-off.
    preview.swims = static_cast<long>(counts.integer("swims"));
    preview.splits = static_cast<long>(counts.integer("splits"));
    preview.leadOffs = static_cast<long>(counts.integer("leadOffs"));
    preview.relayLegs =
        static_cast<long>(db::asInt(m_db.scalar("SELECT count(*) FROM Relay WHERE KidKey = ?1", other)));
    // Cbirth is not listed because it moves only together with Birthday.
    for (const auto& fill : kFills)
        if (std::string_view(fill.column) != "Cbirth" && fills(m_db, fill, kept, other))
            preview.fieldsTaken.emplace_back(fill.column);
    preview.refusal = refusal(m_db, preview.kept, preview.other);
    return preview;
}

db::Key SwimmerMerge::merge(db::Key kept, db::Key other) {
    // preview runs inside the transaction, so the refusal check and the changes see one state of
    // the file; a throw leaves the transaction uncommitted.
    db::Transaction transaction(m_db);
    const MergePreview what = preview(kept, other);
    if (!what.refusal.empty())
        throw db::DbError("the swimmers " + what.kept.name() + " and " + what.other.name() +
                          " are not merged: " + what.refusal);
    MergeRecord::createTables(m_db);
    // Both names are cut to their first 30 characters.
    m_db.execute("INSERT INTO SwimmerMerges (KeptKey, OtherKey, KeptName, OtherName, MergedAt) VALUES (?1, ?2, "
                 "substr(?3, 1, 30), substr(?4, 1, 30), datetime('now'))",
                 kept, other, what.kept.name(), what.other.name());
    const db::Key mergeKey = m_db.lastInsertKey();
    // Kept and Other are snapshotted before anything changes, After once the fills are done.
    const std::string columns = MergeRecord::columnList(MergeRecord::snapshotColumns(m_db));
    const std::string snapshot = "INSERT INTO MergeSwimmers (MergeKey, Role, " + columns + ") SELECT ?1, ?2, " +
                                 columns + " FROM Swimmers WHERE SwimmerKey = ?3";
    m_db.execute(snapshot, mergeKey, "Kept", kept);
    m_db.execute(snapshot, mergeKey, "Other", other);

    // Each table that names swimmers, with its key and swimmer column (names of our own schema).
    struct Moving {
        const char* table;
        const char* key;
        const char* swimmer;
    };
    constexpr Moving moving[] = {{"Events", "EventKey", "SwimmerKey"},
                                 {"Relay", "RelayKey", "KidKey"},
                                 {"Records", "RecordKey", "SwimmerKey"},
                                 {"SwimmerAlias", "AliasKey", "SwimmerKey"}};
    // Missing tables are skipped. The moved keys go into MergeRows before the UPDATE, since
    // afterwards they can't be told from the kept swimmer's own rows; the names pasted into the
    // SQL come only from the list above.
    for (const auto& m : moving) {
        const std::string t = m.table;
        if (!m_db.tableExists(t))
            continue;
        m_db.execute("INSERT INTO MergeRows (MergeKey, TableName, RowKey) SELECT ?1, '" + t + "', " + m.key + " FROM " +
                         t + " WHERE " + m.swimmer + " = ?2 ORDER BY " + m.key,
                     mergeKey, other);
        m_db.execute("UPDATE " + t + " SET " + m.swimmer + " = ?1 WHERE " + m.swimmer + " = ?2", kept, other);
    }

    // Each UPDATE tests the kept row as it stands at that moment; a column the kept row already
    // has is never overwritten.
    for (const auto& fill : kFills) {
        const std::string column = fill.column;
        m_db.execute("UPDATE Swimmers SET " + column + " = (SELECT o." + column +
                         " FROM Swimmers o WHERE o.SwimmerKey = ?2) WHERE SwimmerKey = ?1 AND " + fill.emptyTest,
                     kept, other);
    }
    // A child entered under a short name in one file: that name becomes the preferred name, which
    // the import look-up tries after the legal first name.
    m_db.execute(
        "UPDATE Swimmers SET Nickname = (SELECT trim(o.Firstname) FROM Swimmers o WHERE o.SwimmerKey = ?2) "
        "WHERE SwimmerKey = ?1 AND trim(coalesce(Nickname, '')) = '' AND EXISTS (SELECT 1 FROM Swimmers o "
        "WHERE o.SwimmerKey = ?2 AND trim(coalesce(o.Firstname, '')) <> '' AND trim(o.Firstname) COLLATE NOCASE <> "
        "trim(coalesce(Swimmers.Firstname, '')))",
        kept, other);
    // The nickname step above runs after the fills, so it acts only when the kept Nickname is
    // still empty: kept Firstname "Katherine" with other "Kate" gives Nickname "Kate".
    m_db.execute(snapshot, mergeKey, "After", kept);

    // The merged name, so that the next import of the same file finds the kept swimmer.
    m_db.execute("INSERT INTO SwimmerAlias (SwimmerKey, Lastname, Firstname, MergeKey) SELECT ?1, trim(o.Lastname), "
                 "trim(o.Firstname), ?3 FROM Swimmers o, Swimmers k WHERE o.SwimmerKey = ?2 AND k.SwimmerKey = ?1 AND "
                 "trim(coalesce(o.Lastname, '')) <> '' AND NOT (trim(coalesce(o.Lastname, '')) COLLATE NOCASE = "
                 "trim(coalesce(k.Lastname, '')) AND trim(coalesce(o.Firstname, '')) COLLATE NOCASE = "
                 "trim(coalesce(k.Firstname, '')))",
                 kept, other, mergeKey);
    // Deleted only after the alias insert has read its names; no alias is added for a blank last
    // name or for a name equal to the kept one without regard to case.
    m_db.execute("DELETE FROM Swimmers WHERE SwimmerKey = ?1", other);
    transaction.commit();
    // The key under which MergeRows and the snapshots were stored.
    return mergeKey;
}

} // namespace wavelog::people
