// A results database of an older schema version, refused because the job that opened it may not
// upgrade it (an upgrade is a write). A front end can ask the user and open it again with the
// upgrade allowed.
#pragma once

#include "db/DbError.h"

namespace wavelog::db {

class OlderSchema : public DbError {
public:
    using DbError::DbError;
};

} // namespace wavelog::db
