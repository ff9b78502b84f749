// The rules that turn the texts of SDIF fields into names, codes, times, dates and numbers.
#pragma once

#include "db/Date.h"
#include "db/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace wavelog::import {

class SdifRecord;

// A swimmer's name split into its parts; both empty when the name has no comma.
struct SdifName {
    std::string last;
    std::string first;
    bool hasComma = false;
};

// The parts of the 12-character USS number that the swimmer look-up uses.
struct UssNumber {
    std::string lsc;      // characters 1-2
    std::string initials; // characters 4-6, three characters
    long birthCode = 0;   // characters 7-12 read as a number (MMDDYY)
};

// The LSC and club of a C1 team code.
struct TeamCode {
    std::string lsc;
    std::string club;
};

class SdifFields {
public:
    // A time field: the first colon removed, trimmed, its leading decimal number read. A value above
    // 0 is a packed swim time (1:02.34 gives 102.34); anything else (blank, "DQ", "NS") gives none.
    static std::optional<double> parseTime(std::string_view field);

    // A course code character: '2'/'Y' YDS, '3'/'L' LCM, '1'/'S' SCM; anything else 0.
    static db::Key courseFromCode(char code);

    // The course of a B1 record: the letter of columns 138-158 ('Y' YDS, 'M' or 'L' LCM, 'S' SCM);
    // nullopt when there is no such letter, and the course stays as it was.
    static std::optional<db::Key> meetCourse(const SdifRecord& b1);

    // The B1 start date MMDDYYYY; nullopt when it is no calendar date.
    static std::optional<db::Date> meetDate(std::string_view mmddyyyy);

    // A name "LAST, FIRST M": the last name before the first comma as written, the first name after
    // it trimmed. With dropInitial, a single middle initial after a blank is dropped (D0 names).
    static SdifName splitName(std::string_view trimmedName, bool dropInitial);

    static UssNumber ussNumber(std::string_view twelveChars);

    // Columns 12-17 and 150 of a C1 record, trailing blanks removed: LSC the first two characters
    // trimmed, club the rest as written.
    static TeamCode clubFromTeamCode(const SdifRecord& c1);

    // The leading whole number of a field after its leading blanks (" 100" is 100); 0 when none.
    static long number(std::string_view field);

private:
    static std::optional<double> parseLongTime(std::string_view field);
};

} // namespace wavelog::import
