// One stored swimmer's whole swims by key, for showing two swimmer rows side by side before a merge.
#pragma once

#include "people/SwimmerResults.h"

#include <vector>

namespace wavelog::people {

// The swims of the swimmer row of that key (no splits nor lead-offs), every course and time
// included, ordered by meet date, stroke and distance. Empty for a key no swimmer has.
std::vector<SwimmerSwim> swimsOfSwimmer(db::dBase& db, db::Key swimmerKey);

} // namespace wavelog::people
