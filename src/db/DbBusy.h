// The failure of a command that waited for another program to finish with the results database and
// gave up: the command changed nothing, and trying again later may succeed.
#pragma once

#include "db/DbError.h"

#include <string>

namespace wavelog::db {

class DbBusy : public DbError {
public:
    // The text a user sees; the database's file is kept apart, so that each front end names it the
    // way it names files.
    static constexpr const char* message = "the district database is in use by another program";

    explicit DbBusy(std::string file) : DbError(message), m_file(std::move(file)) {}

    // The database file that another program held.
    const std::string& file() const { return m_file; }

private:
    std::string m_file;
};

} // namespace wavelog::db
