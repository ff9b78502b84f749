/*
 * Finds or adds rows of the Meets table and edits one held meet. findKey and AddNew set m_held to
 * the key they find or insert, and the three setters update only that row, so one of those two
 * must run first or requireHeld throws.
 */
#include "db/Meets.h"

#include "db/DbError.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "text/TextCase.h"

namespace wavelog::db {

Key Meets::findKey(const std::string& meetName, const std::string& location, const Date& meetDate, Key courseKey,
                   bool& isNew, Key meetTypeKey) {
    // The name is cut before both the look-up and the insert, so a longer name finds the row an
    // earlier call stored under its first 30 characters.
    const std::string name = text::leftChars(meetName, 30);
    Transaction transaction(m_db);
    isNew = false;
    // IS, unlike =, matches null with null, so a meet stored without a date is found again. ORDER
    // BY MeetKey picks the oldest of duplicate rows.
    const Value found = m_db.scalar("SELECT MeetKey FROM Meets WHERE MeetName = ?1 AND MeetDate IS ?2 "
                                    "ORDER BY MeetKey LIMIT 1",
                                    name, meetDate);
    if (!isNull(found)) {
        m_held = static_cast<Key>(asInt(found));
    } else {
        m_db.execute("INSERT INTO Meets (MeetName, MeetDate, Location, CourseKey, MeetTypeKey) "
                     "VALUES (?1, ?2, ?3, ?4, ?5)",
                     name, meetDate, text::leftChars(location, 50), courseKey, meetTypeKey);
        m_held = m_db.lastInsertKey();
        isNew = true;
    }
    // The look-up and the insert, when there was one, commit together.
    transaction.commit();
    return m_held;
}

Key Meets::findStored(const std::string& meetName, const Date& meetDate, Key courseKey) const {
    const Value found = m_db.scalar("SELECT MeetKey FROM Meets WHERE MeetName = ?1 AND MeetDate IS ?2 AND "
                                    "CourseKey = ?3 ORDER BY MeetKey LIMIT 1",
                                    text::leftChars(meetName, 30), meetDate, courseKey);
    return isNull(found) ? 0 : static_cast<Key>(asInt(found));
}

Key Meets::AddNew(const std::string& meetName, const std::string& location, const Date& meetDate, Key courseKey,
                  Key meetTypeKey) {
    // Unlike findKey, nothing is cut here: the column CHECKs refuse a name over 30 or a location
    // over 50 characters.
    m_db.execute("INSERT INTO Meets (MeetName, Location, MeetDate, CourseKey, MeetTypeKey) VALUES (?1, ?2, ?3, ?4, ?5)",
                 meetName, location, meetDate, courseKey, meetTypeKey);
    m_held = m_db.lastInsertKey();
    return m_held;
}

void Meets::requireHeld() const {
    // 0 means no meet is held: it is the starting value, and a found or inserted key is never 0.
    if (m_held == 0)
        throw DbError("no meet is held to change");
}

void Meets::setLocation(const std::string& location) {
    requireHeld();
    m_db.execute("UPDATE Meets SET Location = ?1 WHERE MeetKey = ?2", location, m_held);
}

void Meets::setDescription(const std::string& meetName) {
    requireHeld();
    m_db.execute("UPDATE Meets SET MeetName = ?1 WHERE MeetKey = ?2", meetName, m_held);
}

void Meets::setCourse(Key courseKey) {
    requireHeld();
    m_db.execute("UPDATE Meets SET CourseKey = ?1 WHERE MeetKey = ?2", courseKey, m_held);
}

} // namespace wavelog::db
