// Which of a swim's split times are stored, by distance and the number of splits, and which split
// of a relay's first leg is its lead-off time.
#pragma once

#include "db/Value.h"

#include <optional>
#include <vector>

namespace wavelog::import {

// A split to store: the position in the split list, the distance it stands for, and its stroke.
struct SplitToStore {
    int position;
    int distance;
    db::Key strokeKey;
};

// The lead-off time of a relay: the position in the first leg's split list and its distance.
struct LeadOff {
    int position;
    int distance;
};

class SplitTable {
public:
    // The splits of an individual swim of that distance and stroke with n splits; none for counts
    // the table does not list. The fly split of a 400 IM is stored with the fly stroke.
    static std::vector<SplitToStore> splitsFor(int distance, db::Key strokeKey, int n);

    // The lead-off split of a relay of that distance whose first leg gives n splits, if any. Files
    // give either the leg's own count or the whole relay's count; both are read.
    static std::optional<LeadOff> leadOffFor(int relayDistance, int n);
};

} // namespace wavelog::import
