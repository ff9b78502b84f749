#include "reports/BirthdayRange.h"

#include "db/Dates.h"
#include "db/dBase.h"

#include <algorithm>

namespace wavelog::reports {
namespace {

// The ages are computed only for valid dates, which lie in the years 100 to 9999.
constexpr int firstYear = 100;
constexpr int lastYear = 9999;

// The whole years around the stored dates from the smallest to the largest text: every valid date
// among them lies within, whatever the texts themselves are (a stored text may be no real date).
std::optional<std::pair<db::Date, db::Date>> storedSpan(const db::Value& smallest, const db::Value& largest) {
    if (db::isNull(smallest) || db::isNull(largest))
        return std::nullopt;
    const auto year = [](const db::Value& v) {
        const std::string text = db::asText(v);
        int y = 0;
        for (std::size_t i = 0; i < 4 && i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            y = y * 10 + (text[i] - '0');
        return y;
    };
    const int from = std::max(firstYear, year(smallest)), to = std::min(lastYear, year(largest));
    if (from > to)
        return std::nullopt;
    return std::pair{db::Date{from, 1, 1}, db::Date{to, 12, 31}};
}

} // namespace

std::optional<AgeWindow> ageWindow(const AgeBounds& ages, db::Date firstDate, db::Date lastDate, db::Date bornFirst,
                                   db::Date bornLast) {
    // The age depends only on the day count from birthday to date, read as a date: its year's last
    // two digits. Walk the years such day counts can reach and keep the counts of matching years.
    const long fewest = firstDate.serial() - bornLast.serial(), most = lastDate.serial() - bornFirst.serial();
    if (fewest > most)
        return std::nullopt;
    const db::Date countZero = db::Date::fromSerial(0);
    std::optional<long> low, high;
    for (int year = db::Date::fromSerial(fewest).year; year <= db::Date::fromSerial(most).year; ++year) {
        const int age = db::twoDigitYearAge(countZero, db::Date{year, 1, 1});
        if (age < ages.minAge || age > ages.maxAge)
            continue;
        const long from = std::max(fewest, db::Date{year, 1, 1}.serial());
        const long to = std::min(most, db::Date{year, 12, 31}.serial());
        low = low ? std::min(*low, from) : from;
        high = high ? std::max(*high, to) : to;
    }
    if (!low)
        return std::nullopt;
    AgeWindow window;
    window.born = {std::max(bornFirst, db::Date::fromSerial(firstDate.serial() - *high)),
                   std::min(bornLast, db::Date::fromSerial(lastDate.serial() - *low))};
    window.meetFirst = std::max(firstDate, db::Date::fromSerial(window.born.earliest.serial() + *low));
    window.meetLast = std::min(lastDate, db::Date::fromSerial(window.born.latest.serial() + *high));
    window.nearlyEveryMeet =
        4 * (window.meetLast.serial() - window.meetFirst.serial()) >= 3 * (lastDate.serial() - firstDate.serial());
    return window;
}

std::optional<BirthdayRange> birthdayRange(const AgeBounds& ages, db::Date firstDate, db::Date lastDate,
                                           db::Date bornFirst, db::Date bornLast) {
    const auto window = ageWindow(ages, firstDate, lastDate, bornFirst, bornLast);
    if (!window)
        return std::nullopt;
    return window->born;
}

std::optional<BirthdayRange> storedBirthdayRange(db::dBase& db, const std::string& sex, const AgeBounds& ages,
                                                 std::optional<db::Date> date) {
    // Each of min() and max() alone is one step down the Swimmers(Sex, Birthday) index.
    const auto born = storedSpan(db.scalar("SELECT min(Birthday) FROM Swimmers WHERE Sex = ?1", sex),
                                 db.scalar("SELECT max(Birthday) FROM Swimmers WHERE Sex = ?1", sex));
    if (!born)
        return std::nullopt;
    if (date) {
        if (!date->valid())
            return std::nullopt;
        return birthdayRange(ages, *date, *date, born->first, born->second);
    }
    const auto met =
        storedSpan(db.scalar("SELECT min(MeetDate) FROM Meets"), db.scalar("SELECT max(MeetDate) FROM Meets"));
    if (!met)
        return std::nullopt;
    return birthdayRange(ages, met->first, met->second, born->first, born->second);
}

std::optional<AgeWindow> storedAgeWindow(db::dBase& db, const std::string& sex, const AgeBounds& ages) {
    const auto born = storedSpan(db.scalar("SELECT min(Birthday) FROM Swimmers WHERE Sex = ?1", sex),
                                 db.scalar("SELECT max(Birthday) FROM Swimmers WHERE Sex = ?1", sex));
    const auto met =
        storedSpan(db.scalar("SELECT min(MeetDate) FROM Meets"), db.scalar("SELECT max(MeetDate) FROM Meets"));
    if (!born || !met)
        return std::nullopt;
    return ageWindow(ages, met->first, met->second, born->first, born->second);
}

int swimmersBornWithin(db::dBase& db, const std::string& sex, const BirthdayRange& range, int limit) {
    return static_cast<int>(db::asInt(db.scalar("SELECT count(*) FROM (SELECT 1 FROM Swimmers WHERE Sex = ?1 AND "
                                                "Birthday BETWEEN ?2 AND ?3 LIMIT ?4)",
                                                sex, range.earliest, range.latest, limit)));
}

int swimmersWithoutBirthday(db::dBase& db, const std::string& sex, int limit) {
    return static_cast<int>(db::asInt(db.scalar(
        "SELECT count(*) FROM (SELECT 1 FROM Swimmers WHERE Sex = ?1 AND Birthday IS NULL LIMIT ?2)", sex, limit)));
}

} // namespace wavelog::reports
