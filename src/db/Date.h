// A calendar date (no time of day), the unit in which the database stores meet dates and birthdays.
#pragma once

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

bool isLeapYear(int year);
int daysInMonth(int year, int month);

} // namespace wavelog::db
