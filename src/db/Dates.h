// Date conversions between the database's dates and the packed numbers and texts that meet files,
// registration files and team files use.
#pragma once

#include "db/Date.h"

#include <string>
#include <string_view>

namespace wavelog::db {

class Dates {
public:
    void setDDate(const Date& date) { m_date = date; }

    // A packed number yymmdd or yyyymmdd. 0 or less gives 1 January 1980; a two-digit year 0-29 is
    // 2000-2029 and 30-99 is 1930-1999; parts that form no date give 30 December 1899.
    // Takes a double: a 32-bit float cannot hold every yyyymmdd number exactly (19900513 is not one).
    void setSDate(double packed);

    // Accepts month, day, year with "/" or "-" between them (two- or four-digit year) and ISO
    // yyyy-mm-dd. Returns false and keeps the date held before when the text is no valid date.
    bool setStringDate(std::string_view text);

    const Date& getDate() const { return m_date; }
    // monthDayYear of the held date.
    std::string formatDate() const;
    // "mmddyy", the birth code's digits.
    std::string getCbirth() const;
    // two-digit year * 10000 + month * 100 + day.
    double getPackedDate() const;

private:
    Date m_date{1899, 12, 30};
};

// The birth code of a birthday: month, day and two-digit year read as a number (4 July 1990 is 70490).
long birthCode(const Date& birthday);

// The age the ranking statements compute from two dates: the year, modulo 100, of the day that lies
// as many days after 30 December 1899 as the date lies after the birthday. It runs a day or two
// behind real birthdays, and a difference of 0 or 1 day gives 99.
int twoDigitYearAge(const Date& birthday, const Date& date);

} // namespace wavelog::db
