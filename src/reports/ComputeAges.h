// The age of every stored swim, computed again from the swimmer's birthday and the meet's date.
#pragma once

namespace wavelog::db {
class dBase;
}

namespace wavelog::reports {

class ComputeAges {
public:
    // Writes the age in whole years (AgeGroup::calcAge, birthday to meet date) into Age of every
    // Events row whose swimmer and meet are stored and carry both dates; other rows keep their Age.
    // Splits and relay rows are treated like every other row. One statement, so all or nothing.
    // Returns the number of rows written.
    static int run(db::dBase& db);
};

} // namespace wavelog::reports
