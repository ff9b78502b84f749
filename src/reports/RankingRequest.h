// A ranking as a user asks for it, in typed texts (the command line's options, a window's fields),
// and the checks that turn it into a RankingQuery. Every value the program cannot answer is
// refused with the accepted ones, so that a typo never ranks freestyle or nobody without a word.
#pragma once

#include "reports/RankingQuery.h"

#include <string>
#include <string_view>

namespace wavelog::reports {

struct RankingRequest {
    std::string stroke;   // a name or short form, see db::stroke::keyOfName
    std::string distance; // in the course's unit: 25, 50, 100, 200, 400, 500, 800, 1000, 1500 or 1650
    std::string sex;      // F or M (Female, Male, Girls, Boys, Women, Men), any letter case
    std::string ages;     // see typedAgeBounds
    std::string course;   // YDS, LCM or SCM
};

// The query for the request. Checks stroke, distance, sex, ages and course in that order and
// throws db::InputError whose field is "stroke", "distance", "sex", "ages" or "course".
RankingQuery rankingQuery(const RankingRequest& request);

// The bounds of an age text as users and the meet programs write it: "11-12" (low to high),
// a single age "13", "8&U" or "10&U" (that age and under, from 0), "15&O" or "15/O" (that age
// and over, to 100), "Senior" or "Open" (every age, 0 to 100); any letter case, blanks ignored.
// Throws db::InputError (field "ages") listing these forms otherwise; unlike ageBounds, which
// reads the fastest-times window's text as it always has, nothing unknown ranks nobody.
AgeBounds typedAgeBounds(std::string_view typed);

// "F" or "M" for F, M, Female, Male, Girls, Boys, Women, Men in any letter case; throws
// db::InputError (field "sex") otherwise.
std::string typedSex(std::string_view typed);

// A distance of a swimming event: 25, 50, 100, 200, 400, 500, 800, 1000, 1500 or 1650; throws
// db::InputError (field "distance") otherwise.
int typedDistance(std::string_view typed);

} // namespace wavelog::reports
