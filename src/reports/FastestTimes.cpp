#include "reports/FastestTimes.h"

#include "db/Codes.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "reports/BirthdayRange.h"
#include "reports/RankingStatements.h"

#include <optional>
#include <string>
#include <unordered_set>

namespace wavelog::reports {

using namespace statements;

FastestTimes::FastestTimes(db::dBase& db) : m_db(db) {
    prepareWorkTables();
}

// The work tables are temporary tables of the session's connection, which go when it moves to
// another file; they are made again for the file open now.
void FastestTimes::prepareWorkTables() {
    if (m_workTablesGeneration == m_db.generation())
        return;
    db::Schema::createTemporaryWorkTables(m_db);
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
    if (!everyAge(ages)) {
        if (const auto stored = storedAgeWindow(m_db, q.sex, ages))
            window = *stored;
        // An age reached at nearly every meet is a common one: its places fill soon, and a list of its
        // swimmers would cost more than it spares. Otherwise the list keeps the search from reading
        // the swimmer of every swim at the meets of the window.
        const int listed = window.nearlyEveryMeet ? m_fewSwimmers : listedSwimmers;
        const int born = swimmersBornWithin(m_db, q.sex, window.born, listed + 1);
        fromSwimmers =
            born <= m_fewSwimmers && born + swimmersWithoutBirthday(m_db, q.sex, m_fewSwimmers + 1) <= m_fewSwimmers;
        swimmerList = born <= listed;
    }
    auto search = m_db.prepare(fromSwimmers ? qTmpStroke1FromSwimmers() : qTmpStroke1());
    search.bindValues(q.sex, q.distance, q.courseKey, q.minAge, q.maxAge, q.strokeKey, window.born.earliest,
                      window.born.latest);
    if (!fromSwimmers)
        search.bind(9, db::toValue(window.meetFirst))
            .bind(10, db::toValue(window.meetLast))
            .bind(11, db::toValue(swimmerList ? 1 : 0))
            .bind(12, db::toValue(swimmersWithoutBirthday(m_db, q.sex, 1) > 0 ? 1 : 0));
    return search;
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
    return m_db.openRecord(qRelays(), q.sex, q.distance, q.courseKey, q.minAge, q.maxAge, q.strokeKey);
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
