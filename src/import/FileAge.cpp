#include "import/FileAge.h"

#include "db/dBase.h"

namespace wavelog::import {

void FileAge::fillLeadOffs(db::dBase& db, db::Key meetKey) {
    db.execute("UPDATE Events SET Age = (SELECT max(e.Age) FROM Events e WHERE e.SwimmerKey = Events.SwimmerKey "
               "AND e.MeetKey = Events.MeetKey AND e.SplitEventKey = 0 AND e.Age > 0) "
               "WHERE MeetKey = ?1 AND SplitEventKey > 0 AND Age IS NULL "
               "AND SplitEventKey IN (SELECT EventKey FROM Events WHERE MeetKey = ?1 AND StrokeKey IN (6, 7)) "
               "AND SwimmerKey IN (SELECT SwimmerKey FROM Swimmers WHERE Birthday IS NULL)",
               meetKey);
}

} // namespace wavelog::import
