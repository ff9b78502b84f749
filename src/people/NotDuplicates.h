// Pairs of swimmer rows the user has said are two people, kept in the table NotDuplicate so that
// the duplicate list never shows them again.
#pragma once

#include "db/Value.h"

#include <set>
#include <utility>

namespace wavelog::db {
class dBase;
}

namespace wavelog::people {

class NotDuplicates {
public:
    // Remembers that the two rows are two people (either order; a pair kept already stays once).
    // Makes the table on first use. Throws DbError when either key names no swimmer.
    static void mark(db::dBase& db, db::Key first, db::Key second);

    // Every remembered pair, the lower key first; empty when none was ever marked.
    static std::set<std::pair<db::Key, db::Key>> all(db::dBase& db);
};

} // namespace wavelog::people
