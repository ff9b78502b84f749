// The one exception type of the database layer: what failed, in words a user can act on.
#pragma once

#include <stdexcept>
#include <string>

namespace wavelog::db {

class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace wavelog::db
