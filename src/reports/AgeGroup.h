// A swimmer's age in whole years at a date, the age stored with every swim.
#pragma once

#include "db/Date.h"

namespace wavelog::reports {

class AgeGroup {
public:
    // Year difference, less 1 before the birthday's month and day; negative for a date before birth.
    static int calcAge(const db::Date& birthday, const db::Date& date);

    // The highest age of the open (senior) age group.
    static constexpr int Senior_Max() { return 99; }
};

} // namespace wavelog::reports
