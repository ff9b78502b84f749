#include "import/MeetTimeChoice.h"

#include <cmath>

namespace wavelog::import {
namespace {

constexpr int prelimKind = 2;
constexpr int finalsKind = 3;

// Times compare in whole hundredths, as they are stored: two floats read for one time are one time.
long long hundredths(float packed) {
    return std::llround(static_cast<double>(packed) * 100.0);
}

} // namespace

std::optional<MeetChosenTime> MeetTimeChoice::choose(ChoiceMode mode, const EntryRecord& entry) {
    const bool p = entry.prelimValid();
    const bool f = entry.finalsValid();
    const MeetChosenTime prelim{entry.prelimTime, 2, prelimKind};
    const MeetChosenTime finals{entry.finalsTime, 3, finalsKind};
    switch (mode) {
    case ChoiceMode::Prelim:
        return p ? std::optional(prelim) : std::nullopt;
    case ChoiceMode::Final:
        return f ? std::optional(finals) : std::nullopt;
    case ChoiceMode::Fastest:
        if (p && f) {
            if (hundredths(entry.prelimTime) < hundredths(entry.finalsTime))
                return MeetChosenTime{entry.prelimTime, 3, prelimKind};
            return finals;
        }
        if (p)
            return prelim;
        // A finals swim without a prelim (a timed final) is a result like any other.
        if (f)
            return finals;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace wavelog::import
