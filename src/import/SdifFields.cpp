#include "import/SdifFields.h"

#include "import/SdifRecord.h"
#include "text/TextCase.h"

#include <cctype>
#include <charconv>

namespace wavelog::import {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<db::Key> courseFromLetter(char letter) {
    switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'Y':
        return db::Key{1};
    case 'M':
    case 'L':
        return db::Key{2};
    case 'S':
        return db::Key{3};
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<double> SdifFields::parseTime(std::string_view field) {
    std::string text(field);
    if (const auto colon = text.find(':'); colon != std::string::npos)
        text.erase(colon, 1);
    text = text::trimBlanks(text);
    // The leading decimal number: optional sign, digits, a point and more digits.
    std::size_t end = 0;
    if (end < text.size() && (text[end] == '+' || text[end] == '-'))
        ++end;
    const std::size_t digitsStart = end;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && isDigit(text[end]))
            ++end;
    }
    if (end == digitsStart || (end == digitsStart + 1 && text[digitsStart] == '.'))
        return std::nullopt;
    double value = 0;
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    if (std::from_chars(first, text.data() + end, value).ec != std::errc())
        return std::nullopt;
    if (!(value > 0))
        return std::nullopt;
    return value;
}

db::Key SdifFields::courseFromCode(char code) {
    switch (std::toupper(static_cast<unsigned char>(code))) {
    case '2':
    case 'Y':
        return 1;
    case '3':
    case 'L':
        return 2;
    case '1':
    case 'S':
        return 3;
    default:
        return 0;
    }
}

std::optional<db::Key> SdifFields::meetCourse(const SdifRecord& b1) {
    const std::string around = text::trimBlanks(b1.raw(sdif::B1::course));
    if (around.size() == 1 && std::isalpha(static_cast<unsigned char>(around[0])))
        return courseFromLetter(around[0]);
    // Real files keep other data in these columns (the pool's altitude before the letter, flags
    // after it), so the columns are never a lone letter; the letter itself stands in column 150.
    return courseFromLetter(b1.at(sdif::B1::courseLetter.column));
}

std::optional<db::Date> SdifFields::meetDate(std::string_view mmddyyyy) {
    if (mmddyyyy.size() != 8)
        return std::nullopt;
    for (char c : mmddyyyy)
        if (!isDigit(c))
            return std::nullopt;
    const auto part = [&](std::size_t at, std::size_t width) {
        return static_cast<int>(number(mmddyyyy.substr(at, width)));
    };
    const db::Date date{part(4, 4), part(0, 2), part(2, 2)};
    if (!date.valid())
        return std::nullopt;
    return date;
}

SdifName SdifFields::splitName(std::string_view trimmedName, bool dropInitial) {
    SdifName name;
    const auto comma = trimmedName.find(',');
    if (comma == std::string_view::npos)
        return name;
    name.hasComma = true;
    name.last = std::string(trimmedName.substr(0, comma));
    name.first = text::trimBlanks(trimmedName.substr(comma + 1));
    const std::size_t n = name.first.size();
    if (dropInitial && n >= 2 && name.first[n - 2] == ' ')
        name.first = text::trimBlanks(std::string_view(name.first).substr(0, n - 2));
    return name;
}

UssNumber SdifFields::ussNumber(std::string_view twelveChars) {
    const auto part = [&](sdif::Field f) {
        return f.column - 1 < twelveChars.size() ? twelveChars.substr(f.column - 1, f.width) : std::string_view{};
    };
    UssNumber uss;
    uss.lsc = std::string(part(sdif::UssNumber::lsc));
    uss.initials = std::string(part(sdif::UssNumber::initials));
    uss.birthCode = number(part(sdif::UssNumber::birthCode));
    return uss;
}

TeamCode SdifFields::clubFromTeamCode(const SdifRecord& c1) {
    std::string code = c1.text(sdif::C1::teamCode) + c1.text(sdif::C1::teamCodeExtension);
    while (!code.empty() && code.back() == ' ')
        code.pop_back();
    TeamCode team;
    const std::string lead = text::leftChars(code, 2);
    team.lsc = text::trimBlanks(lead);
    team.club = code.substr(lead.size());
    return team;
}

long SdifFields::number(std::string_view field) {
    std::size_t at = 0;
    while (at < field.size() && field[at] == ' ')
        ++at;
    bool negative = false;
    if (at < field.size() && (field[at] == '-' || field[at] == '+'))
        negative = field[at++] == '-';
    long value = 0;
    // Fields are at most a dozen digits wide; stop before a value could overflow.
    for (; at < field.size() && isDigit(field[at]) && value < 100000000000L; ++at)
        value = value * 10 + (field[at] - '0');
    return negative ? -value : value;
}

} // namespace wavelog::import
