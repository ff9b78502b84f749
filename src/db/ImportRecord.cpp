#include "db/ImportRecord.h"

#include "db/Schema.h"
#include "db/dBase.h"
#include "text/TextCase.h"

#include <cstdint>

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

// A swimmer row as the import left it is remembered by a fingerprint of its columns (in the After
// column of its record row): a row that differs at deletion was registered or edited since, and
// stays. The schema's columns only, so a column another part of the program adds changes nothing.
std::string rowText() {
    std::string sql;
    for (const auto& column : Schema::columnNames("Swimmers"))
        if (column != "SwimmerKey")
            sql += (sql.empty() ? "" : " || char(31) || ") + std::string("quote(s.") + column + ")";
    return sql;
}

// 60 bits of FNV-1a, as 15 hexadecimal digits (the width of the After column).
std::string fingerprint(const std::string& row) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : row) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string text(15, '0');
    for (int i = 14; i >= 0; --i, hash >>= 4)
        text[static_cast<std::size_t>(i)] = digits[hash & 0xF];
    return text;
}

struct Candidate {
    Key swimmer = 0;
    std::string name;
    bool changed = false;
};

// The swimmers the meet's import added that nothing else names, each with whether it changed.
std::vector<Candidate> candidates(dBase& db, Key meetKey) {
    std::vector<Candidate> found;
    if (!db.tableExists(recordTable))
        return found;
    auto rows = db.openRecord("SELECT a.RowKey, a.After, s.Firstname, s.Lastname, " + rowText() +
                                  " AS RowText FROM ImportAdded a JOIN Swimmers s ON s.SwimmerKey = a.RowKey "
                                  "WHERE a.RowKey IN (SELECT a.RowKey " +
                                  std::string(unnamedSwimmers) +
                                  ") AND a.MeetKey = ?1 AND a.TableName = 'Swimmers' "
                                  "ORDER BY a.RowKey",
                              meetKey);
    for (; !rows.eof(); rows.moveNext()) {
        Candidate c;
        c.swimmer = static_cast<Key>(rows.integer("RowKey"));
        const std::string name = text::trimBlanks(rows.text("Firstname") + " " + rows.text("Lastname"));
        c.name = name + (name.empty() ? "" : " ") + "(key " + std::to_string(c.swimmer) + ")";
        const Value stored = rows.value("After");
        c.changed = !isNull(stored) && asText(stored) != fingerprint(rows.text("RowText"));
        found.push_back(std::move(c));
    }
    return found;
}

} // namespace

ImportRecord::ImportRecord(dBase& db) : m_db(db) {
    if (!m_db.tableExists(recordTable))
        Schema::createTable(m_db, recordTable);
    m_lastSwimmer = highestKey(m_db, "SELECT coalesce(max(SwimmerKey), 0) FROM Swimmers");
    m_lastClub = highestKey(m_db, "SELECT coalesce(max(ClubKey), 0) FROM Clubs");
    m_db.executeScript(startLog);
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
        m_db.executeScript(stopLog);
    } catch (...) {
        // The temporary objects go with the connection anyway; a failure here must not hide the
        // import's own outcome.
    }
}

void ImportRecord::keep(Key meetKey) {
    if (meetKey != 0) {
        // Each added swimmer's row is written with its fingerprint at once: an update afterwards would
        // find its row among all of the meet's (the record is indexed by meet alone), once per swimmer.
        auto rows = m_db.openRecord("SELECT s.SwimmerKey, " + rowText() +
                                        " AS RowText FROM Swimmers s WHERE s.SwimmerKey > ?1 ORDER BY s.SwimmerKey",
                                    m_lastSwimmer);
        for (; !rows.eof(); rows.moveNext())
            m_db.execute("INSERT INTO ImportAdded (MeetKey, TableName, RowKey, After) VALUES (?1, 'Swimmers', ?2, ?3)",
                         meetKey, rows.integer("SwimmerKey"), fingerprint(rows.text("RowText")));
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
    long going = 0;
    for (const auto& c : candidates(db, meetKey))
        going += c.changed ? 0 : 1;
    return going;
}

std::vector<std::string> ImportRecord::swimmersKept(dBase& db, Key meetKey) {
    std::vector<std::string> kept;
    for (const auto& c : candidates(db, meetKey))
        if (c.changed)
            kept.push_back(c.name);
    return kept;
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
    for (const auto& c : candidates(db, meetKey)) {
        if (c.changed)
            done.keptSwimmers.push_back(c.name);
        else
            done.swimmers += db.execute("DELETE FROM Swimmers WHERE SwimmerKey = ?1", c.swimmer);
    }
    done.clubs = db.execute("DELETE FROM Clubs WHERE ClubKey IN (SELECT a.RowKey FROM ImportAdded a WHERE a.MeetKey = "
                            "?1 AND a.TableName = 'Clubs') "
                            "AND NOT EXISTS (SELECT 1 FROM Swimmers s WHERE s.ClubKey = Clubs.ClubKey) "
                            "AND NOT EXISTS (SELECT 1 FROM Events e WHERE e.ClubKey = Clubs.ClubKey)",
                            meetKey);
    db.execute("DELETE FROM ImportAdded WHERE MeetKey = ?1", meetKey);
    return done;
}

} // namespace wavelog::db
