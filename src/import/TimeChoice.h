// Which time of a swim is stored, by the choice mode: the prelim and finals times each count only
// when the time is valid and its course code names a course.
#pragma once

#include "db/Value.h"
#include "import/ImportOptions.h"

#include <optional>

namespace wavelog::import {

// A time as a result file gives it: packed time and course key (0 when the code names none).
struct ResultTime {
    std::optional<double> time;
    db::Key courseKey = 0;
    bool valid() const { return time.has_value() && courseKey != 0; }
};

// The time chosen: packed time, its course, the swim type stored with it (0, 1 or 2), and the round
// it was swum in ('P' prelim or 'F' final), which the split and relay-leg records name.
struct ChosenTime {
    double time = 0;
    db::Key courseKey = 0;
    db::Key swimType = 0;
    char round = 'F';
};

class TimeChoice {
public:
    // Prelim mode: P with type 0, else F with type 1. Final mode: F with type 2. Fastest mode: the
    // only valid one with type 1; of two, P with type 1 when strictly faster, else F with type 2.
    static std::optional<ChosenTime> choose(ChoiceMode mode, const ResultTime& prelim, const ResultTime& finals);
};

} // namespace wavelog::import
