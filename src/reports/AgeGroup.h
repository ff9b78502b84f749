// The age rule lives in db/, where the database's own calc_age function needs it; this name stays
// for the code that still says reports::AgeGroup.
#pragma once

#include "db/AgeGroup.h"

namespace wavelog::reports {

using AgeGroup = db::AgeGroup;

} // namespace wavelog::reports
