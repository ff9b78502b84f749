#include "reports/FastestTimes.h"

#include "db/Codes.h"
#include "db/Dates.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "reports/BirthdayRange.h"
#include "reports/RankingStatements.h"
#include "reports/RelayRanking.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <string>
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
    if (m_windowSwims <= 0 || !m_db.indexExists(meetByMeetIndex))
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

db::RecordSet FastestTimes::rankRelays(const RankingQuery& query) {
    return RelayRanking(m_db).rank(query);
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
