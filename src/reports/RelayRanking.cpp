#include "reports/RelayRanking.h"

#include "db/Dates.h"
#include "db/Statement.h"
#include "db/dBase.h"
#include "reports/RankingStatements.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace wavelog::reports {

using namespace statements;

namespace {

// SQLite's order of two values as a column without a collation sorts them: NULL first, then
// numbers by value (whole and real numbers alike), then text byte by byte.
bool sqlBefore(const db::Value& a, const db::Value& b) {
    const auto rank = [](const db::Value& v) {
        return db::isNull(v) ? 0 : std::holds_alternative<std::string>(v) ? 2 : 1;
    };
    if (rank(a) != rank(b))
        return rank(a) < rank(b);
    if (rank(a) == 0)
        return false;
    if (rank(a) == 2)
        return std::get<std::string>(a) < std::get<std::string>(b);
    const auto* wholeA = std::get_if<std::int64_t>(&a);
    const auto* wholeB = std::get_if<std::int64_t>(&b);
    if (wholeA && wholeB)
        return *wholeA < *wholeB;
    // long double holds every 64-bit whole number exactly.
    const auto number = [](const db::Value& v) {
        const auto* whole = std::get_if<std::int64_t>(&v);
        return whole ? static_cast<long double>(*whole) : static_cast<long double>(std::get<double>(v));
    };
    return number(a) < number(b);
}

// What relays of equal times are put in order by: the relay swim, then the leg number and the leg
// row, which keeps each relay's legs together in leg order.
struct LegOrder {
    db::Value eventKey, legNumber, relayKey;
};

bool legBefore(const LegOrder& a, const LegOrder& b) {
    if (sqlBefore(a.eventKey, b.eventKey) || sqlBefore(b.eventKey, a.eventKey))
        return sqlBefore(a.eventKey, b.eventKey);
    if (sqlBefore(a.legNumber, b.legNumber) || sqlBefore(b.legNumber, a.legNumber))
        return sqlBefore(a.legNumber, b.legNumber);
    return sqlBefore(a.relayKey, b.relayKey);
}

// The legs come in time order; where times are equal they are put in the order a sort by
// LegOrder would give. A run of equal times is nearly always one relay's legs, already in order,
// so only a run out of order is sorted, through its positions rather than its wide rows.
void orderEqualTimes(std::vector<std::vector<db::Value>>& rows, const std::vector<LegOrder>& order,
                     const std::vector<double>& times) {
    std::vector<std::size_t> positions;
    std::vector<std::vector<db::Value>> run;
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t last = first + 1;
        while (last < rows.size() && times[last] == times[first])
            ++last;
        const auto from = order.begin() + static_cast<std::ptrdiff_t>(first);
        const auto to = order.begin() + static_cast<std::ptrdiff_t>(last);
        if (!std::is_sorted(from, to, legBefore)) {
            positions.resize(last - first);
            std::iota(positions.begin(), positions.end(), first);
            std::stable_sort(positions.begin(), positions.end(),
                             [&](std::size_t a, std::size_t b) { return legBefore(order[a], order[b]); });
            run.clear();
            for (const std::size_t p : positions)
                run.push_back(std::move(rows[p]));
            std::move(run.begin(), run.end(), rows.begin() + static_cast<std::ptrdiff_t>(first));
        }
        first = last;
    }
}

// The clubs of the relay teams a ranking lists, looked up once each.
class RelayClubs {
public:
    struct Club {
        db::Value code, name;
    };
    explicit RelayClubs(db::dBase& db) : m_lookUp(db.prepare(statements::qClubOfRelay)) {}
    // None for a key of no stored club: such a team's legs are not listed.
    const Club* find(const db::Value& key) {
        auto found = m_clubs.find(key);
        if (found == m_clubs.end()) {
            m_lookUp.reset();
            m_lookUp.bind(1, key);
            std::optional<Club> club;
            if (m_lookUp.step())
                club = Club{m_lookUp.getValue(0), m_lookUp.getValue(1)};
            found = m_clubs.emplace(key, std::move(club)).first;
        }
        return found->second ? &*found->second : nullptr;
    }

private:
    db::Statement m_lookUp;
    std::map<db::Value, std::optional<Club>> m_clubs;
};

// Every meet of the file, by key, with its date read once for the legs' ages: a relay ranking
// reaches hundreds of meets, and a table of them is quicker to read whole than meet by meet.
class RelayMeets {
public:
    struct Meet {
        db::Value name, date;
        std::optional<db::Date> day;
    };
    explicit RelayMeets(db::dBase& db) {
        auto rows = db.prepare(statements::qMeetsOfRelays);
        while (rows.step()) {
            Meet meet{rows.getValue(1), rows.getValue(2), std::nullopt};
            if (const auto* text = std::get_if<std::string>(&meet.date))
                meet.day = db::Date::fromIso(*text);
            m_meets.emplace(rows.getInt(0), std::move(meet));
        }
    }
    // None for a swim whose meet has no row (or no key): such a relay is not listed.
    const Meet* find(const db::Value& key) const {
        const auto* whole = std::get_if<std::int64_t>(&key);
        if (!whole)
            return nullptr;
        const auto found = m_meets.find(*whole);
        return found == m_meets.end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<std::int64_t, Meet> m_meets;
};

// A leg's age as every ranking takes it: the two-digit-year age from the birthday at the meet's
// date (none when either is no date), or for a swimmer without a birthday the age the result file
// gave.
db::Value legAge(const db::Value& birthday, const db::Value& storedAge, const std::optional<db::Date>& meetDay) {
    if (db::isNull(birthday))
        return storedAge;
    const auto* text = std::get_if<std::string>(&birthday);
    const auto born = text ? db::Date::fromIso(*text) : std::nullopt;
    if (!born || !meetDay)
        return {};
    return std::int64_t{db::twoDigitYearAge(*born, *meetDay)};
}

// An age within the bounds as SQL's BETWEEN takes it: a number by its value; no age never.
bool ageBetween(const db::Value& age, int minAge, int maxAge) {
    if (const auto* whole = std::get_if<std::int64_t>(&age))
        return *whole >= minAge && *whole <= maxAge;
    if (const auto* real = std::get_if<double>(&age))
        return *real >= minAge && *real <= maxAge;
    return false;
}

} // namespace

RelayRanking::RelayRanking(db::dBase& db) : m_db(db) {}

db::RecordSet RelayRanking::rank(const RankingQuery& q) {
    static const std::vector<std::string> columns = {"StrokeKey", "Distance", "ClubCode", "Clubname", "strokeName",
                                                     "SwimTime",  "KidKey",   "Age",      "MeetName", "MeetDate",
                                                     "Firstname", "Lastname", "Sex",      "CourseKey"};
    constexpr std::size_t timeColumn = 5;
    // A leg whose stroke, or whose relay's club or meet, has no row is not listed.
    auto stroke = m_db.prepare(qStrokeName);
    stroke.bindValues(q.strokeKey);
    if (!stroke.step())
        return db::RecordSet(columns, {});
    const db::Value strokeName = stroke.getValue(0);
    // Every leg comes from a swim of this stroke, distance and course, so these are the query's own.
    const db::Value strokeKey = std::int64_t{q.strokeKey};
    const db::Value distance = std::int64_t{q.distance};
    const db::Value courseKey = std::int64_t{q.courseKey};
    const bool everyAge = q.minAge <= 0 && q.maxAge >= 99;
    RelayClubs clubs(m_db);
    const RelayMeets meets(m_db);

    auto rows = m_db.prepare(m_db.indexExists(relayLegIndex) ? qRelays() : qRelaysWithoutLegIndex());
    rows.bindValues(q.sex, q.distance, q.courseKey, q.minAge, q.maxAge, q.strokeKey);
    std::vector<std::vector<db::Value>> shown;
    std::vector<LegOrder> order;
    std::vector<double> times;
    // The legs of one relay come one after another and share its club and meet.
    std::optional<std::int64_t> relay;
    const RelayClubs::Club* team = nullptr;
    const RelayMeets::Meet* meet = nullptr;
    while (rows.step()) {
        const std::int64_t eventKey = rows.getInt(9);
        if (relay != eventKey) {
            team = clubs.find(rows.getValue(0));
            meet = meets.find(rows.getValue(5));
            relay = eventKey;
        }
        if (!team || !meet)
            continue;
        db::Value age = legAge(rows.getValue(3), rows.getValue(4), meet->day);
        if (!everyAge && !ageBetween(age, q.minAge, q.maxAge))
            continue;
        std::vector<db::Value> leg;
        leg.reserve(columns.size());
        leg.push_back(strokeKey);
        leg.push_back(distance);
        leg.push_back(team->code);
        leg.push_back(team->name);
        leg.push_back(strokeName);
        leg.push_back(rows.getValue(1));
        leg.push_back(rows.getValue(2));
        leg.push_back(std::move(age));
        leg.push_back(meet->name);
        leg.push_back(meet->date);
        for (int column = 6; column <= 8; ++column)
            leg.push_back(rows.getValue(column));
        leg.push_back(courseKey);
        times.push_back(db::asReal(leg[timeColumn]));
        shown.push_back(std::move(leg));
        order.push_back({eventKey, rows.getValue(10), rows.getValue(11)});
    }
    orderEqualTimes(shown, order, times);
    return db::RecordSet(columns, std::move(shown));
}

} // namespace wavelog::reports
