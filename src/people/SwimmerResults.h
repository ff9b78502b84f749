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
    // The swimmer as stored (SwimmerResults::swims only): two swimmers of one name are told apart
    // by their birthdays.
    std::string first;
    std::string last;
    std::optional<db::Date> birthday; // none when not stored
};

// A swim as the manual entry lists it: of one swimmer in one course.
struct CourseSwim {
    db::Key eventKey = 0;
    int distance = 0;
    std::string stroke;
    double swimTime = 0;
    std::string meetName;
    std::optional<db::Date> meetDate;
};

// The names and club of a stored swimmer.
struct SwimmerIdentity {
    db::Key swimmerKey = 0;
    std::string first;
    std::string last;
    db::Key clubKey = 0;
};

// A swim typed by hand: distance, stroke, meet and course chosen, time already read (TypedTime).
struct TypedSwim {
    db::Key swimmerKey = 0;
    db::Key clubKey = 0;
    db::Key meetKey = 0;
    db::Key strokeKey = 0;
    db::Key courseKey = 0;
    int distance = 0;
    double swimTime = 0;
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

    // The swimmer of that key; none when there is no such swimmer.
    static std::optional<SwimmerIdentity> swimmer(db::dBase& db, db::Key swimmerKey);

    // The swimmer's swims with a time above 0 in one course, ordered by stroke, distance and time.
    static std::vector<CourseSwim> courseSwims(db::dBase& db, db::Key swimmerKey, db::Key courseKey);

    // Stores a swim typed by hand as a prelim, legal and attached, with no age. Returns its key.
    // A meet or swimmer that does not exist is refused (db::DbError).
    static db::Key addSwim(db::dBase& db, const TypedSwim& swim);

    // Changes the time of one stored swim (packed, as TypedTime reads it). Refuses a time of 0 or
    // less, or whose seconds part is 60 or more (db::DbError), storing nothing.
    static void setSwimTime(db::dBase& db, db::Key eventKey, double packed);
};

} // namespace wavelog::people
