#include "db/Events.h"

#include "db/dBase.h"
#include "db/times.h"

namespace wavelog::db {

Key Events::add(const SwimRow& row) {
    m_db.execute("INSERT INTO Events (StrokeKey, Distance, CourseKey, SwimmerKey, MeetKey, ClubKey, SwimTime, "
                 "Attached, Age, SwimType, SplitEventKey, LegalSwim) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)",
                 row.strokeKey, row.distance, row.courseKey, row.swimmerKey, row.meetKey, row.clubKey,
                 roundToHundredths(row.swimTime), row.attached, row.age, row.swimType, row.splitEventKey,
                 row.legalSwim);
    return m_db.lastInsertKey();
}

void Events::removeEvent(Key eventKey) { m_db.execute("DELETE FROM Events WHERE EventKey = ?1", eventKey); }

} // namespace wavelog::db
