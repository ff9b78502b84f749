/*
 * Reads and writes whole club rows as ClubDetail texts. all and byKey map each row through
 * readClub. store first turns every text into a length-checked value, then, in one transaction,
 * checks the code and either updates the row of clubKey or inserts a new one. A RefusedValue from
 * either check is thrown before any statement writes to the table.
 */
#include "people/ClubDetails.h"

#include "db/Transaction.h"
#include "db/dBase.h"
#include "people/RefusedValue.h"
#include "text/TextCase.h"

namespace wavelog::people {
namespace {

constexpr const char* kTable = "Clubs";
// The column order must match the order of the values built in store and the placeholders ?1 to
// ?10. The UPDATE appends the key as ?11.
constexpr const char* kColumns =
    "ClubCode, ClubName, ClubAdd1, ClubAdd2, ClubTown, ClubState, ClubZip, ClubPhone, ClubCoach, ClubEmail";

ClubDetail readClub(const db::RecordSet& row) {
    ClubDetail c;
    c.clubKey = static_cast<db::Key>(row.integer("ClubKey"));
    c.clubCode = row.text("ClubCode");
    c.clubName = row.text("ClubName");
    c.clubAdd1 = row.text("ClubAdd1");
    c.clubAdd2 = row.text("ClubAdd2");
    c.clubTown = row.text("ClubTown");
    c.clubState = row.text("ClubState");
    c.clubZip = row.text("ClubZip");
    c.clubPhone = row.text("ClubPhone");
    c.clubCoach = row.text("ClubCoach");
    c.clubEmail = row.text("ClubEmail");
    return c;
}

// Refuses a text longer than its column with RefusedValue, then turns empty text into a null
// value.
db::Value textValue(const std::string& column, const std::string& text) {
    RefusedValue::checkLength(kTable, column, text);
    return text.empty() ? db::Value{} : db::Value{text};
}

// The code may not name another club. A stored club keeping its own code is let through, so that
// clubs that already share a code can still be corrected.
void checkCode(db::dBase& db, const ClubDetail& club) {
    // Only a blank-only code is refused here. The code itself is stored as typed, untrimmed.
    if (text::trimBlanks(club.clubCode).empty())
        throw RefusedValue(kTable, "ClubCode", "is empty; every club needs its code");
    // For a stored club, a code equal to its own (ignoring case) returns early, so an existing
    // shared code does not block saving other fields. For example, club 7 stored as "ABC" and
    // saved as "abc" passes even when club 9 also has "ABC".
    if (club.clubKey != 0) {
        const db::Value own = db.scalar("SELECT ClubCode FROM Clubs WHERE ClubKey = ?1", club.clubKey);
        if (!db::isNull(own) && text::equalsNoCase(db::asText(own), club.clubCode))
            return;
    }
    // A new club has clubKey 0, so the search covers every club whose ClubCode matches the one
    // given.
    const db::Value other = db.scalar("SELECT ClubKey FROM Clubs WHERE ClubCode = ?1 AND ClubKey <> ?2 LIMIT 1",
                                      club.clubCode, club.clubKey);
    if (!db::isNull(other))
        throw RefusedValue(kTable, "ClubCode", "\"" + club.clubCode + "\" is the code of another club already");
}

} // namespace

std::vector<ClubDetail> ClubDetails::all(db::dBase& db) {
    auto rows = db.openRecord("SELECT * FROM Clubs ORDER BY ClubCode, ClubKey");
    std::vector<ClubDetail> clubs;
    clubs.reserve(rows.count());
    for (; !rows.eof(); rows.moveNext())
        clubs.push_back(readClub(rows));
    return clubs;
}

std::optional<ClubDetail> ClubDetails::byKey(db::dBase& db, db::Key clubKey) {
    auto rows = db.openRecord("SELECT * FROM Clubs WHERE ClubKey = ?1", clubKey);
    if (rows.eof())
        return std::nullopt;
    return readClub(rows);
}

db::Key ClubDetails::store(db::dBase& db, const ClubDetail& c) {
    // All values are built before the transaction, so a text that is too long throws before
    // anything is opened.
    const std::vector<db::Value> values = {
        textValue("ClubCode", c.clubCode),   textValue("ClubName", c.clubName),   textValue("ClubAdd1", c.clubAdd1),
        textValue("ClubAdd2", c.clubAdd2),   textValue("ClubTown", c.clubTown),   textValue("ClubState", c.clubState),
        textValue("ClubZip", c.clubZip),     textValue("ClubPhone", c.clubPhone), textValue("ClubCoach", c.clubCoach),
        textValue("ClubEmail", c.clubEmail),
    };
    db::Transaction transaction(db);
    checkCode(db, c);
    db::Key key = c.clubKey;
    // The values are copied so that the key can be appended as ?11 for the UPDATE alone.
    std::vector<db::Value> params = values;
    if (key != 0) {
        params.emplace_back(std::int64_t{key});
        db.executeValues(std::string("UPDATE Clubs SET (") + kColumns +
                             ") = (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10) WHERE ClubKey = ?11",
                         params);
    } else {
        db.executeValues(std::string("INSERT INTO Clubs (") + kColumns +
                             ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
                         params);
        // The new row's key is read right after the insert, inside the same transaction.
        key = db.lastInsertKey();
    }
    transaction.commit();
    return key;
}

} // namespace wavelog::people
