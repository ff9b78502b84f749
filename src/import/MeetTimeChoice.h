// Which time of a meet-file entry is stored, by the choice mode, and which swim's splits belong
// to it.
#pragma once

#include "db/Value.h"
#include "import/ImportOptions.h"
#include "import/MeetRecordFiles.h"

#include <optional>

namespace wavelog::import {

// The time stored (packed), the swim type stored with it (2 prelim, 3 finals), and the swim kind
// of the splits that belong to that time (2 for the prelim swim, 3 for the finals swim).
struct MeetChosenTime {
    float time = 0;
    db::Key swimType = 0;
    int splitKind = 0;
};

class MeetTimeChoice {
public:
    // Prelim mode: a valid prelim time, type 2. Final mode: a valid finals time, type 3.
    // Fastest mode: only the prelim valid, the prelim with type 2; only the finals valid, the
    // finals with type 3; both valid, the faster with type 3 (the finals when they are equal).
    // A prelim time stored in Fastest mode keeps the prelim swim's splits, whatever its type.
    static std::optional<MeetChosenTime> choose(ChoiceMode mode, const EntryRecord& entry);
};

} // namespace wavelog::import
