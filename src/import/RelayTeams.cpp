#include "import/RelayTeams.h"

#include "db/Schema.h"
#include "db/dBase.h"
#include "import/ImportSummary.h"
#include "people/Clubs.h"
#include "people/Swimmers.h"
#include "text/TextCase.h"

namespace wavelog::import {

namespace {

std::size_t columnSize(const char* column) {
    return static_cast<std::size_t>(db::Schema::textSize("Swimmers", column));
}

} // namespace

db::Key RelayTeams::swimmerFor(db::Key clubKey, const std::string& clubCode, ImportSummary& summary) {
    if (const auto it = m_teamSwimmers.find(clubKey); it != m_teamSwimmers.end())
        return it->second;
    std::string team = m_swimmers.clubs().getName(clubCode);
    // A club stored without a name is known by its code, so that nameless clubs do not share a row.
    if (text::trimBlanks(team).empty())
        team = clubCode;
    // By name and club: two clubs of one name (a school entered under two team codes) are two teams.
    const db::RecordSet found = m_db.openRecord(
        "SELECT SwimmerKey FROM Swimmers WHERE Name = ?1 AND ClubKey = ?2 ORDER BY SwimmerKey", team, clubKey);
    db::Key key = 0;
    if (!found.eof()) {
        key = static_cast<db::Key>(found.integer("SwimmerKey"));
    } else {
        key = addTeam(team, clubKey);
        ++summary.relayTeamsAdded;
    }
    m_teamSwimmers[clubKey] = key;
    return key;
}

db::Key RelayTeams::addTeam(const std::string& team, db::Key clubKey) {
    const std::string name = text::leftChars(team, columnSize("Name"));
    std::string last, first;
    if (const auto blank = team.find(' '); blank != std::string::npos) {
        last = text::leftChars(team.substr(0, blank), columnSize("Lastname"));
        first = text::leftChars(team.substr(blank + 1), columnSize("Firstname"));
    }
    m_db.execute("INSERT INTO Swimmers (Name, Lastname, Firstname, ClubKey) VALUES (?1, ?2, ?3, ?4)", name, last, first,
                 clubKey);
    return m_db.lastInsertKey();
}

} // namespace wavelog::import
