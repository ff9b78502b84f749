/*
 * Builds the one user-facing failure line, prefixing the database file only to DbError messages.
 */
#include "db/DbError.h"

namespace wavelog::db {

std::string failureText(const std::exception& error, const std::string& databaseFile) {
    if (dynamic_cast<const DbError*>(&error) && !databaseFile.empty())
        return databaseFile + ": " + error.what();
    return error.what();
}

} // namespace wavelog::db
