// What one ranking asks for: a stroke, a distance, a sex, an inclusive age range and a course.
#pragma once

#include "db/Value.h"

#include <string>
#include <string_view>

namespace wavelog::reports {

struct RankingQuery {
    db::Key strokeKey = 0;
    int distance = 0;
    // "F" or "M" (other codes rank nobody but are passed on as given).
    std::string sex = "F";
    // Inclusive bounds of the two-digit-year age at the date of each swim's meet.
    int minAge = 0;
    int maxAge = 0;
    db::Key courseKey = 0;
};

struct AgeBounds {
    int minAge = 0;
    int maxAge = 0;
    friend bool operator==(const AgeBounds&, const AgeBounds&) = default;
};

// The bounds of a typed age text: "11-12" gives 11 and 12 (each side read as its leading number,
// blanks skipped, no number giving 0), exactly "Senior" gives 0 and 100, and any other text 0 and
// 0, which ranks nobody but the rare swimmer whose age reads as 0.
AgeBounds ageBounds(std::string_view ageText);

// The leading number of a text as the age and distance fields are read: blanks skipped, an
// optional sign, digits and a fraction; reading stops at the first character that cannot continue
// the number; no number gives 0.
double leadingValue(std::string_view text);

} // namespace wavelog::reports
