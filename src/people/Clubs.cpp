/*
 * Wraps the Clubs table. It offers a stateful walk held in m_walk, one-shot lists and look-ups by
 * code, adding clubs, and rewriting texts into mixed case. The walk needs openClubs before
 * NextClub or Initials, and EndFile closes it once it is past the end. findKey and getName share
 * one query, so both answer for the same club: the lowest key among those with the code.
 */
#include "people/Clubs.h"

#include "db/DbError.h"
#include "db/InputError.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "people/NameCase.h"
#include "text/TextCase.h"

namespace wavelog::people {
namespace {

// ClubKey breaks ties so that clubs sharing a code keep the order in which they were added.
constexpr const char* kWalkSql = "SELECT * FROM Clubs ORDER BY ClubCode, ClubKey";
// ClubCode carries the case-free collation itself, so this comparison is an index search.
constexpr const char* kByCodeSql = "SELECT ClubKey, ClubName FROM Clubs WHERE ClubCode = ?1 ORDER BY ClubKey LIMIT 1";

} // namespace

Clubs::Clubs(db::dBase& db) : m_db(db) {}

void Clubs::openClubs() {
    // Opening again replaces any walk that is under way.
    m_walk = m_db.openRecord(kWalkSql);
}

bool Clubs::EndFile() {
    // Returns false only while a walk is open and not at its end. Otherwise it drops m_walk, so a
    // later Initials or NextClub throws.
    if (m_walk && !m_walk->eof())
        return false;
    m_walk.reset();
    return true;
}

std::string Clubs::NextClub() {
    // Initials throws before moveNext is reached when no walk is open.
    std::string code = Initials();
    m_walk->moveNext();
    return code;
}

std::string Clubs::Initials() const {
    if (!m_walk)
        throw db::DbError("no walk over the clubs is open");
    return m_walk->text("ClubCode");
}

std::vector<std::string> Clubs::codes() {
    std::vector<std::string> all;
    auto rows = m_db.openRecord(kWalkSql);
    all.reserve(rows.count());
    for (; !rows.eof(); rows.moveNext())
        all.push_back(rows.text("ClubCode"));
    return all;
}

db::Key Clubs::findKey(std::string_view code) {
    const db::Value key = m_db.scalar(kByCodeSql, code);
    // A null result (no match) becomes 0. The query's ORDER BY makes the lowest key win a tie.
    return db::isNull(key) ? 0 : static_cast<db::Key>(db::asInt(key));
}

std::string Clubs::getName(std::string_view code) {
    auto rows = m_db.openRecord(kByCodeSql, code);
    return rows.eof() ? std::string() : rows.text("ClubName");
}

db::Key Clubs::addClub(const NewClub& c) {
    // The code is trimmed before both the duplicate check and the insert. The other texts are
    // stored as given, empty ones as null.
    const std::string code = text::trimBlanks(c.code);
    if (code.empty())
        throw db::InputError("code", "a club needs a code");
    if (findKey(code) != 0)
        throw db::InputError("code", code + ": a club with this code is stored already");
    const auto orNull = [](const std::string& t) -> db::Value { return t.empty() ? db::Value{} : db::toValue(t); };
    m_db.execute("INSERT INTO Clubs (ClubCode, ClubName, ClubAdd1, ClubAdd2, ClubTown, ClubState, ClubZip, ClubPhone, "
                 "ClubCoach, ClubEmail) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
                 code, orNull(c.name), orNull(c.address1), orNull(c.address2), orNull(c.town), orNull(c.state),
                 orNull(c.zip), orNull(c.phone), orNull(c.coach), orNull(c.email));
    return m_db.lastInsertKey();
}

db::Key Clubs::ensureUnattached() {
    // Found through findKey, so a stored code "un" in any letter case is reused.
    if (const db::Key key = findKey("UN"))
        return key;
    return addClub({"UN", "Unattached", {}, {}, {}, {}, {}, {}, {}, {}});
}

void Clubs::mixedConvert() {
    db::Transaction transaction(m_db);
    // Updates run while the record set is open, inside one transaction. All three columns are
    // rewritten for every club.
    auto rows = m_db.openRecord("SELECT ClubKey, ClubName, ClubAdd1, ClubTown FROM Clubs ORDER BY ClubKey");
    for (; !rows.eof(); rows.moveNext())
        m_db.execute("UPDATE Clubs SET ClubName = ?1, ClubAdd1 = ?2, ClubTown = ?3 WHERE ClubKey = ?4",
                     people::convert_words(rows.text("ClubName")), people::convert_words(rows.text("ClubAdd1")),
                     people::convert_words(rows.text("ClubTown")), rows.integer("ClubKey"));
    transaction.commit();
}

// A static pass-through to the free function of the same name.
std::string Clubs::convert_words(std::string_view text) {
    return people::convert_words(text);
}

} // namespace wavelog::people
