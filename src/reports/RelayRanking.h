// The relay ranking: every leg of the relays of a stroke, distance and course whose swimmer is of
// the sex and age asked for, fastest relay first, the legs of one relay together in leg order.
#pragma once

#include "db/RecordSet.h"
#include "reports/RankingQuery.h"

namespace wavelog::db {
class dBase;
}

namespace wavelog::reports {

class RelayRanking {
public:
    // The session must outlive this object.
    explicit RelayRanking(db::dBase& db);

    // Columns: StrokeKey, Distance, ClubCode, Clubname, strokeName, SwimTime, KidKey, Age, MeetName,
    // MeetDate, Firstname, Lastname, Sex, CourseKey. A leg whose stroke, or whose relay's club or
    // meet, has no row is not listed; relays of equal times come in the order of their swim's key.
    db::RecordSet rank(const RankingQuery& query);

private:
    db::dBase& m_db;
};

} // namespace wavelog::reports
