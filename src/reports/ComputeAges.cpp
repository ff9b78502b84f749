#include "reports/ComputeAges.h"

#include "db/dBase.h"

namespace wavelog::reports {

int ComputeAges::run(db::dBase& db) {
    // calc_age is the connection's own function over AgeGroup::calcAge.
    return db.execute("UPDATE Events SET Age = (SELECT calc_age(s.Birthday, m.MeetDate) FROM Swimmers s, Meets m "
                      "WHERE s.SwimmerKey = Events.SwimmerKey AND m.MeetKey = Events.MeetKey) "
                      "WHERE EXISTS (SELECT 1 FROM Swimmers s, Meets m WHERE s.SwimmerKey = Events.SwimmerKey "
                      "AND m.MeetKey = Events.MeetKey AND s.Birthday IS NOT NULL AND m.MeetDate IS NOT NULL)");
}

} // namespace wavelog::reports
