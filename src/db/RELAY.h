// The relay legs store: one Relay row per leg of a relay swim.
#pragma once

#include "db/Value.h"

namespace wavelog::db {

class dBase;

class RELAY {
public:
    explicit RELAY(dBase& db) : m_db(db) {}

    // Appends a leg: the relay swim's Events key, the leg swimmer's key, the leg's place.
    Key addSwimmer(Key eventKey, Key swimmerKey, int legNumber);

private:
    dBase& m_db;
};

} // namespace wavelog::db
