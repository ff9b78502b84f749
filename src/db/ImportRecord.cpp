#include "db/ImportRecord.h"

#include "db/Schema.h"
#include "db/dBase.h"

namespace wavelog::db {
namespace {

constexpr const char* recordTable = "ImportAdded";

// A temporary log of nickname changes. A trigger rather than calls at each place that sets a
// nickname: whatever part of an import changes one, it is logged, first value and last.
constexpr const char* startLog =
    "CREATE TEMP TABLE IF NOT EXISTS ImportNicknameLog (SwimmerKey INTEGER PRIMARY KEY, Before TEXT, After TEXT);\n"
    "DELETE FROM temp.ImportNicknameLog;\n"
    "CREATE TEMP TRIGGER IF NOT EXISTS ImportNicknameWatch AFTER UPDATE OF Nickname ON Swimmers\n"
    "WHEN old.Nickname IS NOT new.Nickname BEGIN\n"
    "  INSERT INTO ImportNicknameLog (SwimmerKey, Before, After) VALUES (old.SwimmerKey, old.Nickname, "
    "new.Nickname)\n"
    "  ON CONFLICT (SwimmerKey) DO UPDATE SET After = excluded.After;\n"
    "END;";
constexpr const char* stopLog =
    "DROP TRIGGER IF EXISTS temp.ImportNicknameWatch;\nDROP TABLE IF EXISTS temp.ImportNicknameLog;";

Key highestKey(dBase& db, const char* sql) {
    return static_cast<Key>(asInt(db.scalar(sql)));
}

// Rows of the record that name a swimmer no swim or relay leg names any more (other than the
// meet's own, which the deletion has removed or is about to remove).
constexpr const char* unnamedSwimmers =
    "FROM ImportAdded a WHERE a.MeetKey = ?1 AND a.TableName = 'Swimmers'\n"
    " AND EXISTS (SELECT 1 FROM Swimmers s WHERE s.SwimmerKey = a.RowKey)\n"
    " AND NOT EXISTS (SELECT 1 FROM Events e WHERE e.SwimmerKey = a.RowKey AND e.MeetKey IS NOT ?1)\n"
    " AND NOT EXISTS (SELECT 1 FROM Relay r JOIN Events e ON e.EventKey = r.EventKey\n"
    "                 WHERE r.KidKey = a.RowKey AND e.MeetKey IS NOT ?1)\n"
    " AND NOT EXISTS (SELECT 1 FROM Records c WHERE c.SwimmerKey = a.RowKey)";

} // namespace

ImportRecord::ImportRecord(dBase& db) : m_db(db) {
    if (!m_db.tableExists(recordTable))
        Schema::createTable(m_db, recordTable);
    m_lastSwimmer = highestKey(m_db, "SELECT coalesce(max(SwimmerKey), 0) FROM Swimmers");
    m_lastClub = highestKey(m_db, "SELECT coalesce(max(ClubKey), 0) FROM Clubs");
    m_db.Execute(startLog);
    m_logging = true;
}

ImportRecord::~ImportRecord() {
    stopLogging();
}

void ImportRecord::stopLogging() noexcept {
    if (!m_logging)
        return;
    m_logging = false;
    try {
        m_db.Execute(stopLog);
    } catch (...) {
        // The temporary objects go with the connection anyway; a failure here must not hide the
        // import's own outcome.
    }
}

void ImportRecord::keep(Key meetKey) {
    if (meetKey != 0) {
        m_db.execute("INSERT INTO ImportAdded (MeetKey, TableName, RowKey) SELECT ?1, 'Swimmers', SwimmerKey "
                     "FROM Swimmers WHERE SwimmerKey > ?2 ORDER BY SwimmerKey",
                     meetKey, m_lastSwimmer);
        m_db.execute("INSERT INTO ImportAdded (MeetKey, TableName, RowKey) SELECT ?1, 'Clubs', ClubKey "
                     "FROM Clubs WHERE ClubKey > ?2 ORDER BY ClubKey",
                     meetKey, m_lastClub);
        m_db.execute("INSERT INTO ImportAdded (MeetKey, TableName, RowKey, Before, After) "
                     "SELECT ?1, 'Nickname', SwimmerKey, Before, After FROM temp.ImportNicknameLog "
                     "WHERE SwimmerKey <= ?2 ORDER BY SwimmerKey",
                     meetKey, m_lastSwimmer);
    }
    stopLogging();
}

long ImportRecord::swimmersToGo(dBase& db, Key meetKey) {
    if (!db.tableExists(recordTable))
        return 0;
    return static_cast<long>(asInt(db.scalar(std::string("SELECT COUNT(*) ") + unnamedSwimmers, meetKey)));
}

ImportTakenBack ImportRecord::takeBack(dBase& db, Key meetKey) {
    ImportTakenBack done;
    if (!db.tableExists(recordTable))
        return done;
    // The keys first (an index range of the record), then each swimmer by its key: never a pass over
    // every swimmer of the district.
    done.nicknames = db.execute(
        "UPDATE Swimmers SET Nickname = (SELECT a.Before FROM ImportAdded a WHERE a.MeetKey = ?1 AND "
        "a.TableName = 'Nickname' AND a.RowKey = Swimmers.SwimmerKey) "
        "WHERE SwimmerKey IN (SELECT RowKey FROM ImportAdded WHERE MeetKey = ?1 AND TableName = 'Nickname') "
        "AND Nickname IS (SELECT a.After FROM ImportAdded a WHERE a.MeetKey = ?1 AND a.TableName = 'Nickname' AND "
        "a.RowKey = Swimmers.SwimmerKey)",
        meetKey);
    done.swimmers = db.execute(
        std::string("DELETE FROM Swimmers WHERE SwimmerKey IN (SELECT a.RowKey ") + unnamedSwimmers + ")", meetKey);
    done.clubs = db.execute("DELETE FROM Clubs WHERE ClubKey IN (SELECT a.RowKey FROM ImportAdded a WHERE a.MeetKey = "
                            "?1 AND a.TableName = 'Clubs') "
                            "AND NOT EXISTS (SELECT 1 FROM Swimmers s WHERE s.ClubKey = Clubs.ClubKey) "
                            "AND NOT EXISTS (SELECT 1 FROM Events e WHERE e.ClubKey = Clubs.ClubKey)",
                            meetKey);
    db.execute("DELETE FROM ImportAdded WHERE MeetKey = ?1", meetKey);
    return done;
}

} // namespace wavelog::db
