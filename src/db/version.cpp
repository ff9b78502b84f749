#include "db/version.h"

#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/dBase.h"

namespace wavelog::db {

std::string version::getVersion() const {
    return asText(m_db.scalar("SELECT Vernum FROM Version ORDER BY vkey LIMIT 1"));
}

void version::setVersion(const std::string& text) {
    m_db.execute("UPDATE Version SET Vernum = ?1 WHERE vkey = (SELECT min(vkey) FROM Version)", text);
}

void version::checkAndUpgrade(dBase& db) {
    if (db.tableExists("Version")) {
        Schema::ensureIndexes(db);
        return;
    }
    Transaction transaction(db);
    Schema::createTable(db, "Version");
    version(db).setVersion(current());
    if (!db.columnExists("Events", "Age"))
        db.executeScript(
            "ALTER TABLE Events ADD COLUMN Age INTEGER CHECK (Age IS NULL OR Age BETWEEN -32768 AND 32767)");
    Schema::ensureIndexes(db);
    transaction.commit();
}

} // namespace wavelog::db
