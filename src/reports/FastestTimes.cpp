#include "reports/FastestTimes.h"

#include <string>

#include "db/Codes.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "reports/RankingStatements.h"

namespace wavelog::reports {

using namespace statements;

FastestTimes::FastestTimes(db::dBase& db) : m_db(db) { db::Schema::createWorkTables(m_db); }

void FastestTimes::fillWorkTables(const RankingQuery& q) {
    // One transaction: the three changes then cost one write to the file instead of four.
    db::Transaction transaction(m_db);
    m_db.execute("DELETE FROM tmpStrokeTime");
    m_db.execute("DELETE FROM tmpMinTime");
    m_db.execute(qTmpStroke1, q.sex, q.distance, q.courseKey, q.minAge, q.maxAge, q.strokeKey);
    m_db.execute(qMinTime);
    transaction.commit();
}

db::RecordSet FastestTimes::rankIndividual(const RankingQuery& query) {
    fillWorkTables(query);
    return m_db.openRecord(qTop25, topPlaces, m_db.scalar(qPlaceBound, topPlaces));
}

db::RecordSet FastestTimes::rankRelays(const RankingQuery& q) {
    return m_db.openRecord(qRelays, q.sex, q.distance, q.courseKey, q.minAge, q.maxAge, q.strokeKey);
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
