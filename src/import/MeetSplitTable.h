// Which split times of a meet-file swim are stored, by distance and the number of splits, and
// which split of a relay is its lead-off time. Meet files count every split of the whole swim
// (a relay's split count is that of all four legs).
#pragma once

#include "db/Value.h"
#include "import/SplitTable.h"

#include <optional>
#include <vector>

namespace wavelog::import {

class MeetSplitTable {
public:
    // The splits to store for an individual swim; none for distances and counts the table does not
    // list. The fly split of a 200 or 400 IM is stored with the fly stroke, other splits with the
    // swim's stroke.
    static std::vector<SplitToStore> splitsFor(int distance, db::Key strokeKey, int n);

    // The lead-off split of a 200, 400 or 800 relay with n splits, if the table lists that count.
    static std::optional<LeadOff> leadOffFor(int relayDistance, int n);
};

} // namespace wavelog::import
