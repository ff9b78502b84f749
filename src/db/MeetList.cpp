/*
 * Lists, checks, adds, edits, counts and deletes meets. add() and update() run check() first,
 * which throws DbError for a blank or too long name, a missing or invalid date, a too long
 * location, a course outside 1 to 3 or an unknown nonzero meet type. count() forecasts what
 * remove() deletes using the same SQL fragments and ImportRecord's queries, and remove() deletes
 * relay legs, swims, the meet and the import's additions in one transaction.
 */
#include "db/MeetList.h"

#include "db/DbError.h"
#include "db/ImportRecord.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "text/TextCase.h"

namespace wavelog::db {
namespace {

// Lengths are checked in characters with text::charCount, matching the limits the messages name.
constexpr std::size_t meetNameSize = 30;
constexpr std::size_t locationSize = 50;

// A swim or relay swim, as opposed to a split or a relay lead-off (which name the swim they belong to).
constexpr const char* isWholeSwim = "coalesce(SplitEventKey, 0) = 0";

// Meet rows that are relay swims of the meet, for the legs that name them.
constexpr const char* relayLegsOfMeet = "FROM Relay WHERE EventKey IN (SELECT EventKey FROM Events WHERE MeetKey = ?1)";

void check(dBase& db, const MeetHeading& heading) {
    if (text::trimBlanks(heading.meetName).empty())
        throw DbError("Meet name: a meet needs a name");
    if (text::charCount(heading.meetName) > meetNameSize)
        throw DbError("Meet name: at most 30 characters");
    if (!heading.meetDate || !heading.meetDate->valid())
        throw DbError("Meet date: not a date");
    if (text::charCount(heading.location) > locationSize)
        throw DbError("Location: at most 50 characters");
    // Keys 1 to 3 are the YDS, LCM and SCM courses of CourseNames.
    if (heading.courseKey < 1 || heading.courseKey > 3)
        throw DbError("Course: YDS, LCM or SCM");
    // A meet type key of 0 is accepted without a lookup.
    if (heading.meetTypeKey != 0 &&
        asInt(db.scalar("SELECT COUNT(*) FROM MeetType WHERE MeetTypeKey = ?1", heading.meetTypeKey)) == 0)
        throw DbError("Meet type: no meet type of key " + std::to_string(heading.meetTypeKey));
}

} // namespace

std::vector<MeetHeading> MeetList::all(dBase& db) {
    auto rows = db.openRecord("SELECT MeetKey, MeetName, MeetDate, Location, MeetTypeKey, CourseKey FROM Meets "
                              "ORDER BY MeetDate, MeetKey");
    std::vector<MeetHeading> meets;
    meets.reserve(rows.count());
    for (; !rows.eof(); rows.moveNext()) {
        MeetHeading meet;
        meet.meetKey = static_cast<Key>(rows.integer("MeetKey"));
        meet.meetName = rows.text("MeetName");
        // A null MeetDate leaves meetDate empty.
        if (!rows.isNull("MeetDate"))
            meet.meetDate = rows.date("MeetDate");
        meet.location = rows.text("Location");
        meet.meetTypeKey = static_cast<Key>(rows.integer("MeetTypeKey"));
        meet.courseKey = static_cast<Key>(rows.integer("CourseKey"));
        meets.push_back(std::move(meet));
    }
    return meets;
}

void MeetList::update(dBase& db, const MeetHeading& heading) {
    check(db, heading);
    db.execute("UPDATE Meets SET MeetName = ?1, MeetDate = ?2, Location = ?3, MeetTypeKey = ?4, CourseKey = ?5 "
               "WHERE MeetKey = ?6",
               heading.meetName, *heading.meetDate, heading.location, heading.meetTypeKey, heading.courseKey,
               heading.meetKey);
}

Key MeetList::add(dBase& db, const MeetHeading& heading) {
    check(db, heading);
    db.execute("INSERT INTO Meets (MeetName, MeetDate, Location, MeetTypeKey, CourseKey) VALUES (?1, ?2, ?3, ?4, ?5)",
               heading.meetName, *heading.meetDate, heading.location, heading.meetTypeKey, heading.courseKey);
    return db.lastInsertKey();
}

std::vector<std::pair<Key, std::string>> MeetList::meetTypes(dBase& db) {
    auto rows = db.openRecord("SELECT MeetTypeKey, MeetTypeName FROM MeetType ORDER BY MeetTypeKey");
    std::vector<std::pair<Key, std::string>> types;
    for (; !rows.eof(); rows.moveNext())
        types.emplace_back(static_cast<Key>(rows.integer("MeetTypeKey")), rows.text("MeetTypeName"));
    return types;
}

std::map<Key, long> MeetList::swimCounts(dBase& db) {
    // Only whole swims count, not splits or lead-offs; a meet with no swims has no entry in the
    // map.
    auto rows = db.openRecord(std::string("SELECT MeetKey, COUNT(*) AS Swims FROM Events WHERE ") + isWholeSwim +
                              " GROUP BY MeetKey");
    std::map<Key, long> counts;
    for (; !rows.eof(); rows.moveNext())
        counts[static_cast<Key>(rows.integer("MeetKey"))] = static_cast<long>(rows.integer("Swims"));
    return counts;
}

std::string MeetDeletion::goesText() const {
    // With 120 swims, 40 splits, 8 legs and 3 swimmers: "120 swims, 40 splits and lead-offs, 8
    // relay legs, 3 swimmers the import added".
    return std::to_string(swims) + " swims, " + std::to_string(splits) + " splits and lead-offs, " +
           std::to_string(relayLegs) + " relay legs, " + std::to_string(swimmers) + " swimmers the import added";
}

std::string MeetDeletion::keptText() const {
    // Empty text when no added swimmer is kept.
    if (keptSwimmers.empty())
        return {};
    std::string names;
    for (const auto& name : keptSwimmers)
        names += (names.empty() ? "" : ", ") + name;
    return std::to_string(keptSwimmers.size()) +
           " swimmers the import added stay, as they were changed since (registered or edited): " + names;
}

MeetDeletion MeetList::count(dBase& db, Key meetKey) {
    MeetDeletion counts;
    // sum() of a comparison counts the rows where it holds; coalesce turns the null sum of a meet
    // with no rows into 0.
    auto rows = db.openRecord(std::string("SELECT coalesce(sum(") + isWholeSwim + "), 0) AS Swims, coalesce(sum(NOT " +
                                  isWholeSwim + "), 0) AS Splits FROM Events WHERE MeetKey = ?1",
                              meetKey);
    counts.swims = static_cast<long>(rows.integer("Swims"));
    counts.splits = static_cast<long>(rows.integer("Splits"));
    counts.relayLegs = static_cast<long>(asInt(db.scalar(std::string("SELECT COUNT(*) ") + relayLegsOfMeet, meetKey)));
    counts.swimmers = ImportRecord::swimmersToGo(db, meetKey);
    counts.keptSwimmers = ImportRecord::swimmersKept(db, meetKey);
    return counts;
}

MeetDeletion MeetList::remove(dBase& db, Key meetKey) {
    Transaction transaction(db);
    MeetDeletion counts;
    // Relay legs go first, while the Events rows they are found through still exist.
    counts.relayLegs = db.execute(std::string("DELETE ") + relayLegsOfMeet, meetKey);
    // Whole swims are counted before the delete, since the delete's count includes splits; splits
    // are the difference.
    counts.swims = static_cast<long>(
        asInt(db.scalar(std::string("SELECT COUNT(*) FROM Events WHERE MeetKey = ?1 AND ") + isWholeSwim, meetKey)));
    counts.splits = db.execute("DELETE FROM Events WHERE MeetKey = ?1", meetKey) - counts.swims;
    // takeBack runs after the swims and legs are gone, as ImportRecord requires, so swimmers only
    // they named can be removed.
    db.execute("DELETE FROM Meets WHERE MeetKey = ?1", meetKey);
    const ImportTakenBack takenBack = ImportRecord::takeBack(db, meetKey);
    counts.swimmers = takenBack.swimmers;
    counts.clubs = takenBack.clubs;
    counts.keptSwimmers = takenBack.keptSwimmers;
    // commit() is reached only when every step above ran without throwing.
    transaction.commit();
    return counts;
}

} // namespace wavelog::db
