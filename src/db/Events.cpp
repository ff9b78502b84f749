/*
 * Writes and deletes Events rows, keeping one prepared insert across calls. insertStatement()
 * prepares it again whenever the database's generation has moved since it was prepared, and add()
 * binds one row, runs it and returns the new key.
 */
#include "db/Events.h"

#include "db/dBase.h"
#include "db/times.h"

namespace wavelog::db {

Statement& Events::insertStatement() {
    if (!m_insert || m_insertGeneration != m_db.generation()) {
        // The statement prepared under the old generation is dropped before a new one is prepared.
        m_insert.reset();
        m_insert = m_db.prepare("INSERT INTO Events (StrokeKey, Distance, CourseKey, SwimmerKey, MeetKey, ClubKey, "
                                "SwimTime, Attached, Age, SwimType, SplitEventKey, LegalSwim) "
                                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
        m_insertGeneration = m_db.generation();
    }
    return *m_insert;
}

Key Events::add(const SwimRow& row) {
    Statement& insert = insertStatement();
    // Reset however the run ends, so that the kept statement never holds the file between rows.
    struct ResetOnExit {
        Statement& statement;
        ~ResetOnExit() { statement.reset(); }
    } reset{insert};
    insert.bindValues(row.strokeKey, row.distance, row.courseKey, row.swimmerKey, row.meetKey, row.clubKey,
                      roundToHundredths(row.swimTime), row.attached, row.age, row.swimType, row.splitEventKey,
                      row.legalSwim);
    insert.run();
    // The key comes from the connection's last insert, so it is read straight after this row's
    // insert.
    return m_db.lastInsertKey();
}

void Events::removeEvent(Key eventKey) {
    m_db.execute("DELETE FROM Events WHERE EventKey = ?1", eventKey);
}

} // namespace wavelog::db
