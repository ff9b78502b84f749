// A swimmer's age in whole years at a date, the age stored with every swim.
#pragma once

#include "db/Date.h"

namespace wavelog::db {

class AgeGroup {
public:
    // Year difference, less 1 before the birthday's month and day; negative for a date before birth.
    static int calcAge(const Date& birthday, const Date& date);

    // The highest age of the open (senior) age group.
    static constexpr int Senior_Max() { return 99; }
};

} // namespace wavelog::db
