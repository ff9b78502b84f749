// A swimmer that an edit was meant for is no longer in the database: another program (a meet
// deletion, a merge) removed it while the edit was being typed. Told to the user with what was
// typed, never dropped without a word.
#pragma once

#include "db/DbError.h"
#include "db/Value.h"

#include <string>

namespace wavelog::people {

class SwimmerGone : public db::DbError {
public:
    explicit SwimmerGone(db::Key key)
        : db::DbError("the swimmer of key " + std::to_string(key) +
                      " is no longer in the database (another program deleted it); nothing was stored"),
          m_key(key) {}

    db::Key key() const { return m_key; }

private:
    db::Key m_key;
};

} // namespace wavelog::people
