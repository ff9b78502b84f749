/*
 * Appends one Relay row for a leg of a relay swim and returns that row's new key.
 */
#include "db/RELAY.h"

#include "db/dBase.h"

namespace wavelog::db {

Key RELAY::addSwimmer(Key eventKey, Key swimmerKey, int legNumber) {
    m_db.execute("INSERT INTO Relay (EventKey, KidKey, LegNumber) VALUES (?1, ?2, ?3)", eventKey, swimmerKey,
                 legNumber);
    return m_db.lastInsertKey();
}

} // namespace wavelog::db
