// The birthdays that can give a two-digit-year age within given bounds at some date of a span:
// a pre-filter that lets a search start from the swimmers of a sex and birth period instead of
// from every swim of an event.
#pragma once

#include "db/Date.h"
#include "reports/RankingQuery.h"

#include <optional>
#include <string>

namespace wavelog::db {
class dBase;
}

namespace wavelog::reports {

struct BirthdayRange {
    db::Date earliest;
    db::Date latest;
};

// The narrowest span of birthdays from bornFirst to bornLast that holds every birthday whose
// two-digit-year age at some date from firstDate to lastDate lies within the bounds (the age wraps
// past 99 and reads 99, 98... for a birthday after the date, so several stretches of birthdays can
// qualify; the span covers them all). No value when no birthday of the span qualifies.
std::optional<BirthdayRange> birthdayRange(const AgeBounds& ages, db::Date firstDate, db::Date lastDate,
                                           db::Date bornFirst, db::Date bornLast);

// The birthdays and the meet dates between which a two-digit-year age within the bounds can come
// about: every (birthday, meet date) pair of that age has its birthday within born and its date
// within [meetFirst, meetLast].
struct AgeWindow {
    BirthdayRange born;
    db::Date meetFirst;
    db::Date meetLast;
    // True when the meet dates cover three quarters or more of the dates given: the age can be
    // reached at nearly every meet.
    bool nearlyEveryMeet = false;
};

// The window for birthdays from bornFirst to bornLast and dates from firstDate to lastDate; no value
// when no pair of them gives an age within the bounds.
std::optional<AgeWindow> ageWindow(const AgeBounds& ages, db::Date firstDate, db::Date lastDate, db::Date bornFirst,
                                   db::Date bornLast);

// The window of the stored swimmers of one sex and the stored meets; no value when none of them
// can give an age within the bounds.
std::optional<AgeWindow> storedAgeWindow(db::dBase& db, const std::string& sex, const AgeBounds& ages);

// The same for the swimmers of one sex as stored: their birthdays, at the dates of every meet
// (no date given) or at the one date given. No value when no stored swimmer can qualify.
std::optional<BirthdayRange> storedBirthdayRange(db::dBase& db, const std::string& sex, const AgeBounds& ages,
                                                 std::optional<db::Date> date = std::nullopt);

// How many swimmers of the sex have a birthday within the range, counting no further than limit.
int swimmersBornWithin(db::dBase& db, const std::string& sex, const BirthdayRange& range, int limit);

// How many swimmers of the sex have no birthday stored, counting no further than limit.
int swimmersWithoutBirthday(db::dBase& db, const std::string& sex, int limit);

// True when the bounds hold every two-digit-year age (0 to 99): "Senior" and "Open". Such a
// ranking takes every swimmer, with a birthday or without.
inline bool everyAge(const AgeBounds& ages) {
    return ages.minAge <= 0 && ages.maxAge >= 99;
}

} // namespace wavelog::reports
