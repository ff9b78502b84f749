/*
 * Reads and writes the schema version text through the session, always in the Version row with the
 * lowest vkey.
 */
#include "db/version.h"

#include "db/dBase.h"

namespace wavelog::db {

std::string version::getVersion() const {
    return asText(m_db.scalar("SELECT Vernum FROM Version ORDER BY vkey LIMIT 1"));
}

void version::setVersion(const std::string& text) {
    m_db.execute("UPDATE Version SET Vernum = ?1 WHERE vkey = (SELECT min(vkey) FROM Version)", text);
}

} // namespace wavelog::db
