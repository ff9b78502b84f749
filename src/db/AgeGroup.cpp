/*
 * Computes a whole-year age between two dates.
 */
#include "db/AgeGroup.h"

namespace wavelog::db {

int AgeGroup::calcAge(const Date& birthday, const Date& date) {
    int age = date.year - birthday.year;
    // July 3 is 703; on July 1 (701) the birthday is still ahead, so one year comes off.
    if (date.month * 100 + date.day < birthday.month * 100 + birthday.day)
        --age;
    return age;
}

} // namespace wavelog::db
