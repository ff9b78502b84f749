/*
 * Chooses the time a swim stores from its prelim and finals times under the choice mode, and
 * returns it with its course, a swim type of 0, 1 or 2, and the round letter. A time counts only
 * when it is valid, so no time is chosen when the mode accepts neither.
 */
#include "import/TimeChoice.h"

#include <cmath>

namespace wavelog::import {

namespace {

// Callers pass only a time whose valid() is true, so *t.time holds a value.
ChosenTime pick(const ResultTime& t, db::Key swimType, char round) {
    return {*t.time, t.courseKey, swimType, round};
}

// Times compare in whole hundredths, as they are stored, so that 59.99 read twice is one time.
long long hundredths(double packed) {
    return std::llround(packed * 100.0);
}

} // namespace

std::optional<ChosenTime> TimeChoice::choose(ChoiceMode mode, const ResultTime& prelim, const ResultTime& finals) {
    const bool p = prelim.valid();
    const bool f = finals.valid();
    switch (mode) {
    case ChoiceMode::Prelim:
        if (p)
            return pick(prelim, 0, 'P');
        if (f)
            return pick(finals, 1, 'F');
        return std::nullopt;
    case ChoiceMode::Final:
        if (f)
            return pick(finals, 2, 'F');
        return std::nullopt;
    case ChoiceMode::Fastest:
        if (p && f)
            return hundredths(*prelim.time) < hundredths(*finals.time) ? pick(prelim, 1, 'P') : pick(finals, 2, 'F');
        if (p)
            return pick(prelim, 1, 'P');
        if (f)
            return pick(finals, 1, 'F');
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace wavelog::import
