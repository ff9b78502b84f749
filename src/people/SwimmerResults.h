// What the results keeper looks at for one swimmer: the swims stored under a name, and the meets a
// swimmer swam. Rows for the swims and meets windows of the desktop program.
#pragma once

#include "db/Date.h"
#include "db/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::people {

struct SwimmerSwim {
    db::Key swimmerKey = 0;
    db::Key eventKey = 0;
    int distance = 0;
    std::string stroke;     // the stroke's name, "Free" ...
    double swimTime = 0;    // packed minutes * 100 + seconds
    std::optional<int> age; // the two-digit-year age at the meet; none when a date is missing
    std::string clubCode;   // the club the swim was stored for
    std::string meetName;
    db::Key splitEventKey = 0; // the swim this row is a split or lead-off of; 0 for a swim of its own
};

struct SwimmerMeet {
    std::string meetName; // the alphabetically first name of the meets held at that place and date
    std::string location;
    std::optional<db::Date> meetDate;
};

class SwimmerResults {
public:
    // Every swim with a time (not 0) of every swimmer whose first and last names equal the ones
    // given (compared without regard to letter case), in any club; only swims whose course is their
    // meet's course. Ordered by stroke, distance and time. The names are bound parameters.
    static std::vector<SwimmerSwim> swims(db::dBase& db, std::string_view first, std::string_view last);

    // One row per place and date at which the swimmer has any swim, ordered by date.
    static std::vector<SwimmerMeet> meets(db::dBase& db, db::Key swimmerKey);
};

} // namespace wavelog::people
