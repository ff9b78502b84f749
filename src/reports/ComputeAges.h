// The age of every stored swim, computed again from the swimmer's birthday and the meet's date.
#pragma once

#include <string>

namespace wavelog::db {
class dBase;
}

namespace wavelog::reports {

// What one run did: rows written, and swims whose age could not be computed and was kept.
struct AgesComputed {
    int computed = 0;
    // Swims (rows holding an age) whose swimmer has no birthday or whose meet has no date: they keep
    // the age the import stored, the one the file gave.
    int kept = 0;
    // Of those, the swims that hold no age at all (0): the file gave none either.
    int keptWithoutAge = 0;
};

class ComputeAges {
public:
    // Writes the age in whole years (AgeGroup::calcAge, birthday to meet date) into Age of every
    // Events row whose swimmer and meet are stored and carry both dates; other rows keep their Age.
    // Splits and relay rows are treated like every other row. All or nothing.
    static AgesComputed run(db::dBase& db);
};

// The report both front ends show: "Ages computed for 12 swims", followed, when swims kept their
// age, by "; 3 swims kept the age the file gave (no birthday or meet date), 1 of them none".
std::string agesReport(const AgesComputed& result);

} // namespace wavelog::reports
