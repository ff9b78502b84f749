/*
 * Converts between Date and the packed yymmdd numbers, mm/dd/yy texts and birth codes of the meet
 * files. A Dates object holds one date, starting at 30 December 1899; the setters replace it and
 * the getters read it back in each form, while birthCode() and twoDigitYearAge() work on Date
 * directly.
 */
#include "db/Dates.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace wavelog::db {
namespace {

// Banker's rounding: the current floating-point mode rounds halves to even.
long roundHalfEven(double value) {
    return static_cast<long>(std::nearbyint(value));
}

int expandTwoDigitYear(int year) {
    if (year >= 100)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

std::vector<std::string_view> splitOn(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const auto pos = text.find(separator, start);
        // A trailing separator yields an empty last part, and text with no separator yields itself
        // as the only part.
        parts.push_back(text.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start));
        if (pos == std::string_view::npos)
            return parts;
        start = pos + 1;
    }
}

// A run of 1 to 4 digits, or -1.
int number(std::string_view digits) {
    if (digits.empty() || digits.size() > 4)
        return -1;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

void Dates::setSDate(double packed) {
    if (packed <= 0) {
        m_date = Date{1980, 1, 1};
        return;
    }
    // For 900513: whole is 900513, yearPart 90, monthPart round(513) / 100 = 5, dayPart 13, giving
    // 13 May 1990; 19900513 gives the same date with yearPart 1990.
    const long whole = roundHalfEven(packed);
    const long yearPart = whole / 10000;
    const long monthPart = roundHalfEven(packed - static_cast<double>(yearPart) * 10000) / 100;
    const long dayPart = whole % 100;
    Date date{expandTwoDigitYear(static_cast<int>(yearPart)), static_cast<int>(monthPart), static_cast<int>(dayPart)};
    m_date = date.valid() ? date : Date{1899, 12, 30};
}

bool Dates::setStringDate(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (auto iso = Date::fromIso(text)) {
        m_date = *iso;
        return true;
    }
    // Without a '/' the text is split on '-', so 05-13-1990 and 05/13/1990 read alike.
    const char separator = text.find('/') != std::string_view::npos ? '/' : '-';
    const auto parts = splitOn(text, separator);
    if (parts.size() != 3)
        return false;
    const int month = number(parts[0]);
    const int day = number(parts[1]);
    const int year = number(parts[2]);
    // Month and day take one or two digits and the year two or four.
    if (month < 0 || day < 0 || year < 0 || parts[0].size() > 2 || parts[1].size() > 2 ||
        (parts[2].size() != 2 && parts[2].size() != 4))
        return false;
    Date date{parts[2].size() == 2 ? expandTwoDigitYear(year) : year, month, day};
    if (!date.valid())
        return false;
    m_date = date;
    return true;
}

std::string Dates::formatDate() const {
    return monthDayYear(m_date);
}

std::string Dates::getCbirth() const {
    char buf[16];
    // Only the last two year digits are kept: 4 July 1990 gives "070490".
    std::snprintf(buf, sizeof buf, "%02d%02d%02d", m_date.month, m_date.day, m_date.year % 100);
    return buf;
}

double Dates::getPackedDate() const {
    // For 13 May 1990: 90 * 10000 + 5 * 100 + 13 = 900513, which setSDate reads back as the same
    // date.
    return (m_date.year % 100) * 10000.0 + m_date.month * 100.0 + m_date.day;
}

long birthCode(const Date& birthday) {
    return static_cast<long>(birthday.month) * 10000 + birthday.day * 100 + birthday.year % 100;
}

int twoDigitYearAge(const Date& birthday, const Date& date) {
    const Date shifted = Date::fromSerial(date.serial() - birthday.serial());
    const int year = shifted.year % 100;
    // C++ % keeps the sign, so a shifted year such as -5 is lifted to 95.
    return year < 0 ? year + 100 : year;
}

} // namespace wavelog::db
