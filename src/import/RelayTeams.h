// The Swimmers rows that stand for the clubs' relay teams during one import: a relay swim is stored
// under its club's team row, found by the club's name and added when missing.
#pragma once

#include "db/Value.h"

#include <map>
#include <string>

namespace wavelog::db {
class dBase;
}
namespace wavelog::people {
class Swimmers;
}

namespace wavelog::import {

struct ImportSummary;

class RelayTeams {
public:
    // The session and the swimmers store must outlive this object.
    RelayTeams(db::dBase& db, people::Swimmers& swimmers) : m_db(db), m_swimmers(swimmers) {}

    // The team row of the club: the row of that club whose Name is the club's name (its code when the
    // club has no name), added when missing with the name split at its first blank into last and first name,
    // each cut to its column. An added row is counted in the summary. Remembered per club key.
    db::Key swimmerFor(db::Key clubKey, const std::string& clubCode, ImportSummary& summary);
    // Forgets the rows found so far, for a new import: those of a rolled-back one may be gone.
    void clear() { m_teamSwimmers.clear(); }

private:
    db::Key addTeam(const std::string& team, db::Key clubKey);

    db::dBase& m_db;
    people::Swimmers& m_swimmers;
    std::map<db::Key, db::Key> m_teamSwimmers; // club key -> relay team's swimmer row
};

} // namespace wavelog::import
