// Removal of the swims stored with a time of 0 (no time at all; the no-time code 10000 is kept, as
// it is what the result files themselves record).
#pragma once

namespace wavelog::db {
class dBase;
}

namespace wavelog::people {

struct ZeroTimeCounts {
    // Events rows whose SwimTime is 0.
    long swims = 0;
    // Splits of those swims (rows of the same swimmer pointing at one by SplitEventKey).
    long splits = 0;
};

class ZeroTimeRemoval {
public:
    // What remove would delete; changes nothing.
    static ZeroTimeCounts count(db::dBase& db);

    // Deletes every Events row whose SwimTime is 0, with its relay legs and its splits; a lead-off
    // leg of another swimmer that pointed at a deleted relay swim stays as that swimmer's own swim
    // (SplitEventKey 0). One transaction. Returns what was deleted.
    static ZeroTimeCounts remove(db::dBase& db);
};

} // namespace wavelog::people
