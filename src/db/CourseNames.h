// The three course names and the rules that turn a course name into its key, without a database:
// the Course table is seeded from them, and front ends list and read them.
#pragma once

#include "db/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace wavelog::db {

class CourseNames {
public:
    // The course names in key order, as the Course table is seeded: "YDS" (key 1), "LCM", "SCM".
    static const std::vector<std::string>& names();
    // "YDS", "LCM", "SCM", or empty text for any other key.
    static std::string name(Key courseKey);
    // The key of a course name exactly as names() spells it; 0 for any other text.
    static Key keyOfExactName(std::string_view name);
    // The key of a course as a user types it: YDS (or SCY), LCM or SCM, in any letter case, blanks
    // around it ignored. Throws InputError (field "course") listing the accepted names otherwise.
    static Key keyOfName(std::string_view typed);
};

} // namespace wavelog::db
