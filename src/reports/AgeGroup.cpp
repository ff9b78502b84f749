/*
 * Computes age in whole years, one less until the birthday's month and day arrive.
 */
#include "reports/AgeGroup.h"

namespace wavelog::reports {

int AgeGroup::calcAge(const db::Date& birthday, const db::Date& date) {
    int age = date.year - birthday.year;
    // Month*100+day orders days in a year: 3 June (603) precedes 15 August (815).
    if (date.month * 100 + date.day < birthday.month * 100 + birthday.day)
        --age;
    return age;
}

} // namespace wavelog::reports
