#include "reports/FastestTimes.h"

#include "db/Codes.h"
#include "db/Dates.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "reports/BirthdayRange.h"
#include "reports/RankingStatements.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace wavelog::reports {

using namespace statements;

namespace {

// The birthdays of the swimmers of a sex born within a range, by swimmer key, for the search by
// meets: a table by key (keys count up from 1, so it is about as long as the Swimmers table) and
// the birthdays sorted, to pass over the meets where nobody can be of age. A stored birthday that
// is no real date gives no age, so such a swimmer is left out here as the age rule leaves them out.
class BirthdaysByKey {
public:
    // No value when a key lies beyond maxTableKey: such a file is searched the other way.
    static std::optional<BirthdaysByKey> load(db::dBase& db, const std::string& sex, const BirthdayRange& range) {
        BirthdaysByKey born;
        std::vector<std::pair<std::int64_t, std::int32_t>> swimmers;
        auto rows = db.prepare(statements::qBornWithin);
        rows.bindValues(sex, range.earliest, range.latest);
        while (rows.step())
            if (const auto birthday = db::Date::fromIso(db::asText(rows.getValue(1)))) {
                if (rows.getInt(0) < 0 || rows.getInt(0) > maxTableKey)
                    return std::nullopt;
                swimmers.emplace_back(rows.getInt(0), static_cast<std::int32_t>(birthday->serial()));
            }
        std::int64_t largest = 0;
        for (const auto& [key, birthday] : swimmers) {
            largest = std::max(largest, key);
            born.m_sorted.push_back(birthday);
        }
        std::sort(born.m_sorted.begin(), born.m_sorted.end());
        born.m_byKey.assign(static_cast<std::size_t>(largest) + 1, none);
        for (const auto& [key, birthday] : swimmers)
            born.m_byKey[static_cast<std::size_t>(key)] = birthday;
        return born;
    }

    bool anyWithin(const BirthdayRange& range) const {
        const auto first = std::lower_bound(m_sorted.begin(), m_sorted.end(), range.earliest.serial());
        return first != m_sorted.end() && *first <= range.latest.serial();
    }

    std::optional<db::Date> of(std::int64_t swimmer) const {
        if (swimmer < 0 || static_cast<std::size_t>(swimmer) >= m_byKey.size() ||
            m_byKey[static_cast<std::size_t>(swimmer)] == none)
            return std::nullopt;
        return db::Date::fromSerial(m_byKey[static_cast<std::size_t>(swimmer)]);
    }

private:
    // 4 bytes a key: 16 MB at most.
    static constexpr std::int64_t maxTableKey = 4'000'000;
    static constexpr std::int32_t none = std::numeric_limits<std::int32_t>::min();
    std::vector<std::int32_t> m_byKey;
    std::vector<std::int32_t> m_sorted;
};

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

FastestTimes::FastestTimes(db::dBase& db) : m_db(db) {
    prepareWorkTables();
}

// The work tables are temporary tables of the session's connection, which go when it moves to
// another file; they are made again for the file open now.
void FastestTimes::prepareWorkTables() {
    if (m_workTablesGeneration == m_db.generation())
        return;
    db::Schema::createTemporaryWorkTables(m_db);
    m_db.executeScript(qCreateWindowSwims, db::TransactionKind::Read);
    m_workTablesGeneration = m_db.generation();
}

void FastestTimes::fillWorkTables(const RankingQuery& q) {
    prepareWorkTables();
    // One transaction over the reading and the scratch rows, which never touch the file: a ranking
    // runs beside another program's import and on a read-only file.
    db::Transaction transaction(m_db, db::TransactionKind::Read);
    m_db.execute(qClearCandidates);
    m_db.execute(qClearMinTimes);
    storeCandidates(q);
    m_db.execute(qMinTime);
    transaction.commit();
}

db::Statement FastestTimes::candidateSearch(const RankingQuery& q) {
    const AgeBounds ages{q.minAge, q.maxAge};
    // A window that holds nothing: no birthday is stored, or none can be of age at any meet.
    AgeWindow window{{db::Date{9999, 12, 31}, db::Date{100, 1, 1}}, db::Date{9999, 12, 31}, db::Date{100, 1, 1}};
    bool fromSwimmers = false, swimmerList = false;
    int undated = 0;
    if (!everyAge(ages)) {
        if (const auto stored = storedAgeWindow(m_db, q.sex, ages))
            window = *stored;
        // An age reached at nearly every meet is a common one: its places fill soon, and a list of its
        // swimmers would cost more than it spares. Otherwise the list keeps the search from reading
        // the swimmer of every swim at the meets of the window.
        const int listed = window.nearlyEveryMeet ? m_fewSwimmers : listedSwimmers;
        const int born = swimmersBornWithin(m_db, q.sex, window.born, listed + 1);
        undated = swimmersWithoutBirthday(m_db, q.sex, std::max(m_fewSwimmers, defaultFewSwimmers) + 1);
        fromSwimmers = born <= m_fewSwimmers && born + undated <= m_fewSwimmers;
        swimmerList = born <= listed;
        if (!fromSwimmers && !window.nearlyEveryMeet && swimmerList && undated <= defaultFewSwimmers &&
            collectWindowSwims(q, window)) {
            m_lastSearch = CandidateSearch::MeetByMeet;
            auto search = m_db.prepare(qTmpStroke1FromWindowSwims());
            search.bindValues(q.sex, q.distance, q.courseKey, q.minAge, q.maxAge, q.strokeKey);
            return search;
        }
    }
    m_lastSearch = fromSwimmers ? CandidateSearch::FromSwimmers : CandidateSearch::EventInTimeOrder;
    auto search = m_db.prepare(fromSwimmers ? qTmpStroke1FromSwimmers() : qTmpStroke1());
    search.bindValues(q.sex, q.distance, q.courseKey, q.minAge, q.maxAge, q.strokeKey, window.born.earliest,
                      window.born.latest);
    if (!fromSwimmers)
        search.bind(9, db::toValue(window.meetFirst))
            .bind(10, db::toValue(window.meetLast))
            .bind(11, db::toValue(swimmerList ? 1 : 0))
            .bind(12, db::toValue(undated > 0 ? 1 : 0));
    return search;
}

bool FastestTimes::collectWindowSwims(const RankingQuery& q, const AgeWindow& window) {
    // A file opened only for reading may lack the meet-by-meet index; without it the search by
    // meets would read the whole event once per meet.
    if (m_windowSwims <= 0 || !hasIndex(meetByMeetIndex))
        return false;
    const auto born = BirthdaysByKey::load(m_db, q.sex, window.born);
    if (!born)
        return false;
    const AgeBounds ages{q.minAge, q.maxAge};
    std::vector<std::int64_t> swims;
    const auto keep = [&](std::int64_t swim) {
        if (swims.size() == static_cast<std::size_t>(m_windowSwims))
            return false;
        swims.push_back(swim);
        return true;
    };
    auto meets = m_db.prepare(qWindowMeets);
    meets.bindValues(window.meetFirst, window.meetLast);
    auto swimsOfMeet = m_db.prepare(qSwimsOfMeet);
    while (meets.step()) {
        const auto date = db::Date::fromIso(db::asText(meets.getValue(1)));
        if (!date)
            continue;
        // Only a meet where some swimmer can be of age is read.
        const auto bornThen = ageWindow(ages, *date, *date, window.born.earliest, window.born.latest);
        if (!bornThen || !born->anyWithin(bornThen->born))
            continue;
        swimsOfMeet.bindValues(q.strokeKey, q.distance, q.courseKey, meets.getInt(0));
        while (swimsOfMeet.step()) {
            const auto birthday = born->of(swimsOfMeet.getInt(1));
            if (!birthday)
                continue;
            const int age = db::twoDigitYearAge(*birthday, *date);
            if (age >= q.minAge && age <= q.maxAge && !keep(swimsOfMeet.getInt(0)))
                return false;
        }
        swimsOfMeet.reset();
    }
    auto undated = m_db.prepare(qUndatedSwims());
    undated.bindValues(q.sex, q.strokeKey, q.distance, q.courseKey);
    while (undated.step())
        if (!keep(undated.getInt(0)))
            return false;

    m_db.execute(qClearWindowSwims);
    auto add = m_db.prepare(qAddWindowSwim);
    for (const auto swim : swims) {
        add.bindValues(swim);
        add.run();
        add.reset();
    }
    return true;
}

void FastestTimes::storeCandidates(const RankingQuery& q) {
    auto candidates = candidateSearch(q);
    auto add = m_db.prepare(qAddCandidate);
    // Candidates come fastest first, so a swimmer's first swim read is that swimmer's best, and
    // the 25th swimmer to appear sets the slowest time that can still place (rows that tie with
    // it are read too). Later swims can neither place nor lower the best of a swimmer already
    // read, so reading stops there; qMinTime and qTop25 then see every row they would place.
    std::unordered_set<db::Key> swimmers;
    std::optional<double> lastPlaceTime;
    while (candidates.step()) {
        const double time = candidates.getReal(2);
        if (lastPlaceTime && time > *lastPlaceTime)
            break;
        const auto swimmer = static_cast<db::Key>(candidates.getInt(1));
        add.bindValues(candidates.getValue(0), swimmer, time);
        add.run();
        add.reset();
        if (swimmers.insert(swimmer).second && swimmers.size() == static_cast<std::size_t>(topPlaces))
            lastPlaceTime = time;
    }
}

db::RecordSet FastestTimes::rankIndividual(const RankingQuery& query) {
    fillWorkTables(query);
    return m_db.openRecord(qTop25(), topPlaces, m_db.scalar(qPlaceBound, topPlaces));
}

db::RecordSet FastestTimes::rankRelays(const RankingQuery& q) {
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

    auto rows = m_db.prepare(hasIndex(relayLegIndex) ? qRelays() : qRelaysWithoutLegIndex());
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

bool FastestTimes::hasIndex(const char* name) {
    return db::asInt(m_db.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?1",
                                 std::string(name))) != 0;
}

db::RecordSet FastestTimes::Find(const RankingQuery& query) {
    if (db::stroke::isRelay(query.strokeKey))
        return rankRelays(query);
    fillWorkTables(query);
    return m_db.openRecord(qGrid(), topPlaces, m_db.scalar(qPlaceBound, topPlaces));
}

db::RecordSet FastestTimes::get_event_times(const std::string& sex, int minAge, int maxAge, int distance,
                                            std::string_view strokeText) {
    RankingQuery query;
    query.strokeKey = db::stroke::getStrokeKey(strokeText);
    query.distance = distance;
    query.sex = sex;
    query.minAge = minAge;
    // Meet files write 25 for the open group; the ranking takes it as every age up to 100.
    query.maxAge = maxAge == 25 ? 100 : maxAge;
    query.courseKey = m_courseKey;
    if (db::stroke::isRelay(query.strokeKey))
        return rankRelays(query);
    return rankIndividual(query);
}

} // namespace wavelog::reports
