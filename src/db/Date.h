// A calendar date (no time of day), the unit in which the database stores meet dates and birthdays.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace wavelog::db {

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    // True for a real calendar date in the years 100 to 9999.
    bool valid() const;

    // "YYYY-MM-DD", the stored form.
    std::string iso() const;
    static std::optional<Date> fromIso(std::string_view text);

    // Days since 30 December 1899, the day count that date arithmetic of the rankings is based on.
    long serial() const;
    static Date fromSerial(long days);

    friend bool operator==(const Date&, const Date&) = default;
    friend auto operator<=>(const Date&, const Date&) = default;
};

// "mm-dd-yyyy" (two-digit month and day, four-digit year): how lists, pages, files and windows show a
// date. Empty text for a date that is not valid, which is how a missing date reads back.
std::string monthDayYear(const Date& date);

// The calendar day of a moment on the local clock (the TZ setting), not in UTC: a list written at 8 pm
// in the district carries that day's date.
Date localDate(std::time_t moment);
// Today on the local calendar: what every list, page and file dates itself with.
Date localToday();

bool isLeapYear(int year);
int daysInMonth(int year, int month);

} // namespace wavelog::db
