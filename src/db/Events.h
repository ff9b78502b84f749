// The swims store: one row per swim, relay swim, lead-off leg or split.
#pragma once

#include "db/Statement.h"
#include "db/Value.h"

#include <cstdint>
#include <optional>

namespace wavelog::db {

class dBase;

// One Events row as the imports write it. Times are packed (minutes * 100 + seconds).
struct SwimRow {
    Key strokeKey = 0;
    int distance = 0;
    Key courseKey = 0;
    Key swimmerKey = 0;
    Key meetKey = 0;
    Key clubKey = 0;
    double swimTime = 0;
    bool attached = true;
    std::optional<int> age;
    Key swimType = 0;
    // 0 for a whole swim; for a split or lead-off leg, the key of the swim it belongs to.
    Key splitEventKey = 0;
    bool legalSwim = true;
};

class Events {
public:
    explicit Events(dBase& db) : m_db(db) {}

    // Appends the row; the time is stored rounded to hundredths. Returns its key. A row naming a
    // meet or swimmer that does not exist is refused (DbError).
    Key add(const SwimRow& row);

    // Deletes the one row of that key (its splits and relay legs stay); an unknown key deletes nothing.
    void removeEvent(Key eventKey);

private:
    Statement& insertStatement();

    dBase& m_db;
    // An import appends tens of thousands of rows: the insert is prepared once and kept, rather
    // than looked up by its text for every row.
    std::optional<Statement> m_insert;
    std::uint64_t m_insertGeneration = 0;
};

} // namespace wavelog::db
