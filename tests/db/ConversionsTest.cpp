/*
 * Checks the db layer's conversions against fixed tables: times packed as minutes times 100 plus
 * seconds and the text they show, packed and typed dates, the local calendar day, swimmer ages and
 * stroke keys. Each test feeds every row of its table through the function and compares. The
 * expected texts and numbers are those the commands print, so the CLI tests depend on them.
 * LocalZone changes TZ only for the one test that needs a time zone and puts it back when that
 * test ends.
 */
#include "db/AgeGroup.h"
#include "db/Codes.h"
#include "db/Dates.h"
#include "db/times.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace wavelog::test {
namespace {

using db::Date;

// 0 and 10000 both show NT. 20000, 30000 and 3500 are not taken as minutes. 160.5 shows its packed
// digits as they stand, 1:60.50, with no carry into the minutes.
TEST(Times, ShownForm) {
    const std::vector<std::pair<double, std::string>> cases = {
        {105.32, "1:05.32"}, {59.99, "59.99"},      {100, "1:00.00"},  {1640.05, "16:40.05"}, {0, "NT"},
        {10000, "NT"},       {20000, "DQ"},         {30000, "SCR"},    {25.87, "25.87"},      {0.5, ".50"},
        {3500, "3500.00"},   {2959.99, "29:59.99"}, {160.5, "1:60.50"}};
    for (const auto& [time, shown] : cases) {
        db::times t;
        t.setTime(time);
        EXPECT_EQ(t.formatTime(), shown) << time;
        // Stored as 32-bit floats by older files: the shown form must not change.
        t.setTime(static_cast<float>(time));
        EXPECT_EQ(t.formatTime(), shown) << time << " as float";
    }
}

TEST(Times, PackingAndSeconds) {
    // 1 minute and 5.32 seconds pack to 1*100 + 5.32 = 105.32. toSeconds takes it back to 60 +
    // 5.32 = 65.32. 65.3249999 is below the half hundredth and rounds down.
    EXPECT_DOUBLE_EQ(db::packTime(1, 5.32), 105.32);
    EXPECT_DOUBLE_EQ(db::toSeconds(105.32), 65.32);
    EXPECT_DOUBLE_EQ(db::roundToHundredths(65.3249999), 65.32);
}

TEST(Dates, PackedNumbers) {
    struct Case {
        double packed;
        Date date;
    };
    // Six-digit YYMMDD and eight-digit YYYYMMDD both parse. Two-digit years up to 29 fall in the
    // 2000s and 30 and over in the 1900s: 291231 gives 2029 and 300101 gives 1930. 10305 is 010305
    // with its leading zero lost, so 2001-03-05. Zero or a negative number gives 1980-01-01, and
    // month 13 or 30 February gives 1899-12-30.
    const std::vector<Case> cases = {{900512, {1990, 5, 12}},   {19900512, {1990, 5, 12}}, {19900513, {1990, 5, 13}},
                                     {10305, {2001, 3, 5}},     {291231, {2029, 12, 31}},  {300101, {1930, 1, 1}},
                                     {0, {1980, 1, 1}},         {-5, {1980, 1, 1}},        {901332, {1899, 12, 30}},
                                     {20000230, {1899, 12, 30}}};
    for (const auto& c : cases) {
        db::Dates d;
        d.setSDate(c.packed);
        EXPECT_EQ(d.getDate(), c.date) << c.packed;
    }
}

TEST(Dates, TextsAndCodes) {
    db::Dates d;
    // Slashes with a four-digit year, dashes with a two-digit year and ISO dates are all accepted.
    // getCbirth gives MMDDYY as text, and formatDate gives MM-DD-YYYY.
    ASSERT_TRUE(d.setStringDate("3/5/1991"));
    EXPECT_EQ(d.getCbirth(), "030591");
    EXPECT_EQ(d.formatDate(), "03-05-1991");
    ASSERT_TRUE(d.setStringDate("03-05-01"));
    EXPECT_EQ(d.getPackedDate(), 10305);
    ASSERT_TRUE(d.setStringDate("2010-06-15"));
    EXPECT_EQ(d.getDate(), (Date{2010, 6, 15}));
    // Each bad text is refused, and the date set before it is kept.
    for (const char* bad : {"", "13/01/2000", "02/30/2000", "June 5", "1/2", "1/2/3/4", "aa/bb/cccc"}) {
        EXPECT_FALSE(d.setStringDate(bad)) << bad;
        EXPECT_EQ(d.getDate(), (Date{2010, 6, 15})) << "the held date stays after " << bad;
    }
    // birthCode is MMDDYY as a number, so 1990-07-04 gives 070490, which is 70490 with the leading
    // zero dropped.
    EXPECT_EQ(db::birthCode(Date{1990, 7, 4}), 70490);
    EXPECT_EQ(db::birthCode(Date{2001, 12, 31}), 123101);
}

TEST(Dates, ShownMonthDayYearAndEmptyWhenMissing) {
    // The year is padded to four digits. A default Date, 29 February of a common year and month 13
    // all give empty text.
    const std::vector<std::pair<Date, std::string>> cases = {
        {{1991, 3, 5}, "03-05-1991"}, {{2026, 12, 31}, "12-31-2026"},
        {{812, 1, 9}, "01-09-0812"},  {{}, ""},
        {{2025, 2, 29}, ""},          {{2024, 13, 1}, ""}};
    for (const auto& [date, shown] : cases)
        EXPECT_EQ(db::monthDayYear(date), shown) << date.iso();
}

// Sets TZ for one test and puts back what was there.
class LocalZone {
public:
    // Remembers any TZ already set, then calls tzset so the local-time functions use the new zone.
    explicit LocalZone(const char* zone) {
        if (const char* held = std::getenv("TZ"))
            m_held = held;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // Restores the earlier TZ, or unsets it if there was none, and calls tzset again so later
    // tests see the usual zone.
    ~LocalZone() {
        if (m_held)
            ::setenv("TZ", m_held->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    // Copying is refused so the zone is restored exactly once.
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    // Empty when TZ was unset before the test.
    std::optional<std::string> m_held;
};

TEST(Dates, TodayIsTheLocalCalendarDayNotTheUtcOne) {
    // 1 June 2026, 01:00 UTC: 8 pm of 31 May five hours west of Greenwich, 11 am of 1 June ten hours east.
    const std::time_t moment =
        static_cast<std::time_t>(Date{2026, 6, 1}.serial() - Date{1970, 1, 1}.serial()) * 86400 + 3600;
    struct Case {
        const char* zone;
        Date day;
    };
    // In POSIX TZ strings the offset sign is reversed: XST5 is UTC-5 and XST-10 is UTC+10.
    for (const auto& c : {Case{"XST5", {2026, 5, 31}}, Case{"UTC0", {2026, 6, 1}}, Case{"XST-10", {2026, 6, 1}}}) {
        LocalZone zone(c.zone);
        EXPECT_EQ(db::localDate(moment), c.day) << c.zone;
    }
}

TEST(Ages, TwoDigitYearAgeRunsBehindBirthdays) {
    const Date birthday{2000, 6, 15};
    struct Case {
        Date date;
        int age;
    };
    // With a birthday of 15 June, the age stays 9 on the 15th and 16th and becomes 10 on the 17th.
    // Ages below zero wrap to 99, as on the birth date itself.
    for (const auto& c :
         {Case{{2010, 6, 15}, 9}, Case{{2010, 6, 16}, 9}, Case{{2010, 6, 17}, 10}, Case{{2000, 6, 15}, 99},
          Case{{2000, 6, 16}, 99}, Case{{2000, 6, 17}, 0}, Case{{2011, 6, 14}, 10}})
        EXPECT_EQ(db::twoDigitYearAge(birthday, c.date), c.age) << c.date.iso();
}

TEST(Ages, WholeYears) {
    struct Case {
        Date birthday, date;
        int age;
    };
    // Whole years count from the birthday itself. A 29 February birthday adds the year on 1 March
    // of a common year. A date before birth gives -1.
    for (const auto& c : {Case{{2000, 6, 15}, {2010, 6, 14}, 9}, Case{{2000, 6, 15}, {2010, 6, 15}, 10},
                          Case{{2000, 2, 29}, {2011, 2, 28}, 10}, Case{{2000, 2, 29}, {2011, 3, 1}, 11},
                          Case{{2010, 5, 1}, {2010, 4, 1}, -1}})
        EXPECT_EQ(db::AgeGroup::calcAge(c.birthday, c.date), c.age) << c.date.iso();
    EXPECT_EQ(db::AgeGroup::Senior_Max(), 99);
}

TEST(Codes, StrokeKeys) {
    // Names match without regard to case. Text that matches no name, such as I.M. or empty text,
    // gives 1. A bare Relay gives the free relay, 6.
    const std::vector<std::pair<std::string, db::Key>> cases = {
        {"Freestyle", 1}, {"free relay", 6}, {"Backstroke", 2}, {"IM", 5},  {"I.M.", 1},   {"Medley Relay", 7},
        {"Relay", 6},     {"", 1},           {"Breast", 3},     {"fly", 4}, {"Diving", 8}, {"im", 5}};
    for (const auto& [text, key] : cases)
        EXPECT_EQ(db::stroke::getStrokeKey(text), key) << text;
    EXPECT_TRUE(db::stroke::isRelay(6));
    EXPECT_TRUE(db::stroke::isRelay(7));
    EXPECT_FALSE(db::stroke::isRelay(8));
    EXPECT_FALSE(db::stroke::isRelay(1));
}

} // namespace
} // namespace wavelog::test
