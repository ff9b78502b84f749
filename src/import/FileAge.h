// The age a file gives for a swimmer without a birthday, on the relay lead-offs of a meet, which
// carry no age of their own in the file.
#pragma once

#include "db/Value.h"

#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::import {

class FileAge {
public:
    // Gives each lead-off row of the meet whose swimmer has no birthday the age the import stored
    // with that swimmer's own swims of the meet (the file's age), when there is one above 0. Run at
    // the end of an import, so that the order of swims and relays in the file does not matter.
    // Lead-offs of swimmers with a birthday keep no age: compute-ages and the rankings use it.
    static void fillLeadOffs(db::dBase& db, db::Key meetKey);

    // The same for the given lead-off rows alone. When the meet held no rows before the import,
    // the rows the import stored are all the meet has, so its own lead-offs are all there is to
    // fill, and they are found by key instead of by a walk over every row of the meet.
    static void fillLeadOffs(db::dBase& db, const std::vector<db::Key>& leadOffRows);

    // Whether the meet holds any row of Events.
    static bool meetHoldsRows(db::dBase& db, db::Key meetKey);
};

} // namespace wavelog::import
