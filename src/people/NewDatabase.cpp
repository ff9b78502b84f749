/*
 * Builds the file, then the full schema, then the unattached club, in that order.
 */
#include "people/NewDatabase.h"

#include "db/Schema.h"
#include "db/dBase.h"
#include "people/Clubs.h"

namespace wavelog::people {

void createNewDatabase(db::dBase& db, const std::string& baseName) {
    db.createDB(baseName);
    db::Schema::createAll(db);
    Clubs(db).ensureUnattached();
}

} // namespace wavelog::people
