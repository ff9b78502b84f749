#include "import/FileAge.h"

#include "db/dBase.h"

namespace wavelog::import {

void FileAge::fillLeadOffs(db::dBase& db, db::Key meetKey) {
    // Walks the meet's rows by the MeetKey index and each lead-off swimmer's swims by the SwimmerKey
    // index (the unary + keeps the planner off the SplitEventKey index, which holds every swim of
    // the district under 0); the other look-ups go by primary key.
    db.execute("UPDATE Events SET Age = (SELECT max(e.Age) FROM Events e WHERE e.SwimmerKey = Events.SwimmerKey "
               "AND +e.MeetKey = Events.MeetKey AND +e.SplitEventKey = 0 AND e.Age > 0) "
               "WHERE MeetKey = ?1 AND +SplitEventKey > 0 AND Age IS NULL "
               "AND EXISTS (SELECT 1 FROM Events p WHERE p.EventKey = Events.SplitEventKey AND p.StrokeKey IN (6, 7)) "
               "AND EXISTS (SELECT 1 FROM Swimmers s WHERE s.SwimmerKey = Events.SwimmerKey AND s.Birthday IS NULL)",
               meetKey);
}

} // namespace wavelog::import
