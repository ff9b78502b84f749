/*
 * Parses the text of old database exports into dates, numbers and flags, each returning nullopt
 * when the text is none. whole builds on real. date splits the day with dateParts and uses isTime
 * only to check what follows it.
 */
#include "import/history/HistoryValue.h"

#include "text/TextCase.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace wavelog::import::history {

namespace {

// The digits-only parts of a date text split at '/' or '-'; empty when a part holds anything else.
std::vector<int> dateParts(std::string_view s, char separator) {
    std::vector<int> parts;
    std::size_t start = 0;
    // Looping while start <= size makes a trailing or doubled separator give an empty part, which
    // empties the result: "5/21/" gives no parts.
    while (start <= s.size()) {
        const std::size_t end = std::min(s.find(separator, start), s.size());
        const std::string_view part = s.substr(start, end - start);
        int value = 0;
        const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || ec != std::errc{} || ptr != part.data() + part.size())
            return {};
        parts.push_back(value);
        start = end + 1;
    }
    return parts;
}

// "hh:mm:ss" with an optional AM/PM after it: only checked, a date carries no time of day.
bool isTime(std::string_view s) {
    std::string t = text::toUpper(text::trimBlanks(s));
    if (t.size() > 2 && (t.ends_with("AM") || t.ends_with("PM")))
        t = text::trimBlanks(t.substr(0, t.size() - 2));
    // Only digits, colons and dots may remain: "0:00:00 AM" passes, "noon" fails.
    return !t.empty() && t.find_first_not_of("0123456789:.") == std::string::npos;
}

} // namespace

std::optional<db::Date> HistoryValue::date(std::string_view raw) {
    const std::string s = text::trimBlanks(raw);
    // The text is cut at the first blank or 'T', and whatever follows must look like a time, or
    // there is no date.
    const auto blank = s.find_first_of(" T");
    const std::string_view day = std::string_view(s).substr(0, blank);
    if (blank != std::string::npos && !isTime(std::string_view(s).substr(blank + 1)))
        return std::nullopt;
    db::Date d;
    if (day.find('/') != std::string_view::npos) {
        const auto parts = dateParts(day, '/');
        if (parts.size() != 3)
            return std::nullopt;
        d = {parts[2], parts[0], parts[1]};
        // The width of the year as written decides: "05/21/03" gives 2003 and "1/2/45" gives 1945,
        // while "1/2/0045" keeps 45.
        if (day.substr(day.rfind('/') + 1).size() <= 2)
            d.year = parts[2] < 30 ? 2000 + parts[2] : 1900 + parts[2];
    } else {
        const auto parts = dateParts(day, '-');
        // The first '-' must stand at position 4, so only a four-digit year may lead: "21-05-2003"
        // is no date.
        if (parts.size() != 3 || day.find('-') != 4)
            return std::nullopt;
        d = {parts[0], parts[1], parts[2]};
    }
    if (!d.valid())
        return std::nullopt;
    return d;
}

std::optional<double> HistoryValue::real(std::string_view raw) {
    const std::string s = text::trimBlanks(raw);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // isfinite turns away "inf" and "nan", which from_chars accepts.
    if (s.empty() || ec != std::errc{} || ptr != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> HistoryValue::whole(std::string_view raw) {
    const auto value = real(raw);
    // "12.00" gives 12. The 9e15 bound keeps the value below 2^53, where a double still holds
    // every whole number exactly.
    if (!value || *value != std::floor(*value) || std::fabs(*value) > 9.0e15)
        return std::nullopt;
    return static_cast<std::int64_t>(*value);
}

std::optional<bool> HistoryValue::flag(std::string_view raw) {
    const std::string s = text::toUpper(text::trimBlanks(raw));
    if (s == "1" || s == "-1" || s == "TRUE" || s == "YES" || s == "ON")
        return true;
    if (s == "0" || s == "FALSE" || s == "NO" || s == "OFF")
        return false;
    return std::nullopt;
}

} // namespace wavelog::import::history
