// The one exception type of the database layer: what failed, in words a user can act on.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace wavelog::db {

class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one message for a failure that ended a job of the core, for the command line's error line
// and the desktop program's message box. A DbError does not know the file it happened in, so it is
// prefixed with databaseFile ("FILE: message") unless that is empty; every other exception of the
// core names its file itself and is taken as it is.
std::string failureText(const std::exception& error, const std::string& databaseFile);

} // namespace wavelog::db
