// A new, empty results database as the program hands it to a district: the file, every table, seed
// row, relation and the version row, and the unattached club UN.
#pragma once

#include <string>

namespace wavelog::db {
class dBase;
}

namespace wavelog::people {

// Creates baseName + ".mdb" (replacing a file of that name) in the session, which is left open on
// it. The unattached club is there from the start, so that swimmers of clubs the database does not
// know can be taken as unattached by any import. Throws db::DbError when the file cannot be made.
void createNewDatabase(db::dBase& db, const std::string& baseName);

} // namespace wavelog::people
