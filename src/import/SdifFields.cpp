#include "import/SdifFields.h"

#include "import/SdifRecord.h"
#include "text/TextCase.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace wavelog::import {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimmedBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Digits with at most one point ("102.34", ".5", "7."). Up to 15 digits the value is the digits as
// a whole number divided by a power of ten: both are exact doubles, so the one rounding of the
// division gives the double nearest the decimal, as from_chars does; longer texts go to from_chars.
std::optional<double> decimalValue(std::string_view digits) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::int64_t whole = 0;
    int count = 0;
    int decimals = 0;
    bool point = false;
    for (const char c : digits) {
        if (c == '.') {
            point = true;
            continue;
        }
        whole = whole * 10 + (c - '0');
        ++count;
        decimals += point ? 1 : 0;
        if (count > 15) {
            double value = 0;
            if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc())
                return std::nullopt;
            return value;
        }
    }
    return static_cast<double>(whole) / kPowers[decimals];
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
    // Read for every time and split of the file, so the field is read where it stands: its text is
    // the field without its first colon, and the time is the decimal number that text begins with
    // after its blanks. Up to 15 digits the value is the digits as a whole number divided by a power
    // of ten, as decimalValue reads them; longer numbers are read as text.
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const std::size_t colon = field.find(':');
    const std::size_t size = colon == std::string_view::npos ? field.size() : field.size() - 1;
    const auto at = [&](std::size_t i) { return field[i < colon ? i : i + 1]; };
    std::size_t i = 0;
    while (i < size && at(i) == ' ')
        ++i;
    if (i < size && at(i) == '-')
        return std::nullopt; // never above 0
    if (i < size && at(i) == '+')
        ++i;
    std::int64_t whole = 0;
    int digits = 0;
    int decimals = 0;
    const auto readDigits = [&](bool afterPoint) {
        for (; i < size && isDigit(at(i)); ++i) {
            if (++digits <= 15)
                whole = whole * 10 + (at(i) - '0');
            decimals += afterPoint ? 1 : 0;
        }
    };
    readDigits(false);
    if (i < size && at(i) == '.') {
        ++i;
        readDigits(true);
    }
    if (digits > 15)
        return parseLongTime(field);
    if (digits == 0)
        return std::nullopt;
    const double value = static_cast<double>(whole) / kPowers[decimals];
    if (!(value > 0))
        return std::nullopt;
    return value;
}

// A time of more digits than a whole number holds exactly: the field's bytes without the first
// colon go into a buffer on the stack (a string only for a field wider than any time field).
std::optional<double> SdifFields::parseLongTime(std::string_view field) {
    constexpr std::size_t kMaxWidth = 32;
    char buffer[kMaxWidth];
    std::string wide;
    std::string_view uncolon = field;
    if (const auto colon = field.find(':'); colon != std::string_view::npos) {
        char* out = buffer;
        if (field.size() > kMaxWidth) {
            wide.resize(field.size());
            out = wide.data();
        }
        std::copy(field.begin(), field.begin() + static_cast<std::ptrdiff_t>(colon), out);
        std::copy(field.begin() + static_cast<std::ptrdiff_t>(colon) + 1, field.end(), out + colon);
        uncolon = std::string_view(out, field.size() - 1);
    }
    const std::string_view text = trimmedBlanks(uncolon);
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
    if (text[0] == '-')
        return std::nullopt; // never above 0
    const auto value = decimalValue(text.substr(digitsStart, end - digitsStart));
    if (!value || !(*value > 0))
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
