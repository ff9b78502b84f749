/*
 * Converts calendar dates to and from day counts, ISO text and the month-day-year display form.
 * Both serial() and fromSerial() go through a day count from 1 January 1970, offset by the count
 * of 30 December 1899, so serial 0 is that day and serial 1 is 31 December 1899.
 */
#include "db/Date.h"

#include <cstdio>
#include <ctime>

namespace wavelog::db {
namespace {

// Days from 1 January 1970 for a proleptic Gregorian date (H. Hinnant's algorithm).
long daysFromCivil(int y, int m, int d) {
    // January and February count as the last months of the year before, so a leap day falls at the
    // end of a counted year.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153L * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Date civilFromDays(long z) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
    return Date{y, m, d};
}

const long kSerialEpoch = daysFromCivil(1899, 12, 30);

} // namespace

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

bool Date::valid() const {
    // Day checks use the month's real length, so 2023-02-29 fails while 2024-02-29 passes.
    return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

std::string Date::iso() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

std::optional<Date> Date::fromIso(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    // Returns -1 for any non-digit; a field of -1 then fails valid() below.
    auto digits = [&](std::size_t from, std::size_t count) {
        int v = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            v = v * 10 + (text[i] - '0');
        }
        return v;
    };
    Date d{digits(0, 4), digits(5, 2), digits(8, 2)};
    if (!d.valid())
        return std::nullopt;
    return d;
}

long Date::serial() const {
    return daysFromCivil(year, month, day) - kSerialEpoch;
}

Date Date::fromSerial(long days) {
    return civilFromDays(days + kSerialEpoch);
}

std::string monthDayYear(const Date& date) {
    if (!date.valid())
        return {};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", date.month, date.day, date.year);
    return buf;
}

Date localDate(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    // std::tm counts years from 1900 and months from 0, hence the offsets.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

Date localToday() {
    return localDate(std::time(nullptr));
}

} // namespace wavelog::db
