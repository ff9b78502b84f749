#include "reports/BirthdayRange.h"

#include "db/Dates.h"
#include "reports/ReportsFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace wavelog::reports::test {
namespace {

// Every birthday of the span is tried against meet dates through the date span: whoever is of age
// at one of them must lie within the range, and a range must hold at least one such birthday.
TEST(BirthdayRangeTest, HoldsEveryBirthdayOfAgeAtSomeDateIncludingTheWrapPastNinetyNine) {
    const struct {
        AgeBounds ages;
        db::Date first, last, bornFirst, bornLast;
    } cases[] = {
        {{11, 12}, day(2013, 7, 1), day(2013, 7, 1), day(1990, 1, 1), day(2006, 12, 31)},
        {{11, 12}, day(2010, 1, 1), day(2013, 7, 1), day(1990, 1, 1), day(2006, 12, 31)},
        {{0, 10}, day(2012, 2, 28), day(2013, 3, 1), day(1995, 6, 1), day(2014, 1, 31)}, // born after the meets
        {{98, 99}, day(2013, 7, 1), day(2013, 7, 3), day(2013, 6, 1), day(2016, 1, 1)},  // 0 or 1 day, or born later
        {{0, 0}, day(2013, 1, 1), day(2013, 1, 1), day(1911, 1, 1), day(1914, 1, 1)},    // 100 years old reads 0
        {{0, 100}, day(2000, 1, 1), day(2013, 1, 1), day(1990, 1, 1), day(2005, 1, 1)},
        {{15, 16}, day(2013, 1, 1), day(2013, 1, 1), day(2005, 1, 1), day(2008, 1, 1)}, // nobody that old
    };
    for (const auto& c : cases) {
        const auto range = birthdayRange(c.ages, c.first, c.last, c.bornFirst, c.bornLast);
        std::vector<db::Date> meets;
        for (long m = c.first.serial(); m < c.last.serial(); m += 7)
            meets.push_back(db::Date::fromSerial(m));
        meets.push_back(c.last);
        bool anyone = false;
        for (long b = c.bornFirst.serial(); b <= c.bornLast.serial(); ++b)
            for (const db::Date& meet : meets) {
                const db::Date born = db::Date::fromSerial(b);
                const int age = db::twoDigitYearAge(born, meet);
                if (age < c.ages.minAge || age > c.ages.maxAge)
                    continue;
                anyone = true;
                ASSERT_TRUE(range) << born.iso() << " at " << meet.iso();
                ASSERT_TRUE(range->earliest <= born && born <= range->latest) << born.iso() << " at " << meet.iso();
            }
        EXPECT_EQ(range.has_value(), anyone) << c.first.iso() << " " << c.ages.minAge << "-" << c.ages.maxAge;
    }
}

// At one date the range is exact: its first and last birthdays are of age, the days around not.
TEST(BirthdayRangeTest, AtOneDateTheRangeIsExactlyTheEligibleBirthdays) {
    const db::Date zone = day(2013, 7, 1);
    const auto range = birthdayRange({11, 12}, zone, zone, day(1990, 1, 1), day(2006, 12, 31));
    ASSERT_TRUE(range);
    const auto age = [&](const db::Date& born) { return db::twoDigitYearAge(born, zone); };
    EXPECT_EQ(age(range->earliest), 12);
    EXPECT_EQ(age(range->latest), 11);
    EXPECT_EQ(age(db::Date::fromSerial(range->earliest.serial() - 1)), 13);
    EXPECT_EQ(age(db::Date::fromSerial(range->latest.serial() + 1)), 10);
}

} // namespace
} // namespace wavelog::reports::test
