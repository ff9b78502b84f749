#include "reports/RankingStatements.h"

#include <string>

namespace wavelog::reports::statements {

// The four ranking statements. Their parameters are numbered alike: ?1 sex, ?2 distance,
// ?3 course key, ?4 minimum age, ?5 maximum age, ?6 stroke key. None of them may lean on the
// planner's statistics, which a user's file lacks until the program makes them: CROSS JOIN fixes
// the order of the tables, and a unary + takes a column out of index choice, so that each search
// walks the one index it is written for.

std::string storedAge(const std::string& ownAge, const std::string& swimmer, const std::string& meet) {
    // The age a result file gave, kept with the swim. A split, a lead-off or a relay leg carries
    // none of its own; the swimmer's other swims of that meet give it. 0 is no age: nobody swims at 0.
    return "nullif(coalesce(nullif(" + ownAge +
           ", 0), (SELECT max(sameMeet.Age) FROM Events AS sameMeet"
           " WHERE sameMeet.SwimmerKey = " +
           swimmer + " AND +sameMeet.MeetKey = " + meet + ")), 0)";
}

std::string ageAt(const std::string& birthday, const std::string& date, const std::string& stored) {
    return "CASE WHEN " + birthday + " IS NULL THEN " + stored + " ELSE yy_age(" + birthday + ", " + date + ") END";
}

std::string ageWithin(const std::string& age, const char* minAge, const char* maxAge) {
    return std::string("(") + minAge + " <= 0 AND " + maxAge + " >= 99 OR " + age + " BETWEEN " + minAge + " AND " +
           maxAge + ")";
}

namespace {

// The age of an individual swim: from the birthday at its meet, else the one stored with it.
std::string swimAge() {
    return ageAt("Swimmers.Birthday", "Meets.MeetDate", storedAge("Events.Age", "Events.SwimmerKey", "Events.MeetKey"));
}

// Candidate swims, fastest first. Only the lower bound of 0 limits the time: the no-time,
// disqualified and scratch codes pass and sort behind real times. The age is taken at each swim's
// own meet, from the birthday, or for a swimmer without one from the age stored with the swim;
// "Senior" and "Open" take every swimmer. Each row is a different swim (EventKey), so the rows are
// distinct without asking the database to check. ?7 and ?8 span the birthdays, ?9 and ?10 the meet
// dates, of every pair of swimmer and meet that can give an age within the bounds.
std::string candidates(const std::string& from, const std::string& where) {
    return "SELECT Events.EventKey, Events.SwimmerKey, Events.SwimTime" + from +
           " CROSS JOIN Strokes ON Strokes.strokeKey = Events.StrokeKey"
           " CROSS JOIN Meets ON Meets.MeetKey = Events.MeetKey"
           " CROSS JOIN Clubs ON Clubs.ClubKey = Swimmers.ClubKey"
           " WHERE " +
           where + " AND Events.SwimTime > 0 AND Swimmers.Sex = ?1 AND " + ageWithin(swimAge(), "?4", "?5") +
           " ORDER BY Events.SwimTime";
}

} // namespace

// The event's swims through the Events(StrokeKey, Distance, CourseKey, SwimTime, SwimmerKey,
// MeetKey) index, which hands them over in time order without a sort, so reading can stop as soon
// as the places are settled. For an age group the index's own meet column is checked against the
// meets dated within the span, and when ?11 is 1 its swimmer column against the swimmers born
// within the span (a list worth making only when it leaves most swimmers out), before any row of
// Swimmers or Meets is read; a swimmer without a birthday (?12 is 1 when there is one of the sex)
// passes by the stored age alone. The + keeps the checks off
// the SwimmerKey and MeetKey indexes, which would give the swims out of time order.
const std::string& qTmpStroke1() {
    static const std::string sql =
        candidates(" FROM Events CROSS JOIN Swimmers ON Swimmers.SwimmerKey = Events.SwimmerKey",
                   "Events.StrokeKey = ?6 AND Events.Distance = ?2 AND Events.CourseKey = ?3"
                   " AND (?4 <= 0 AND ?5 >= 99"
                   " OR +Events.MeetKey IN (SELECT MeetKey FROM Meets WHERE MeetDate BETWEEN ?9 AND ?10)"
                   " AND (?11 = 0 OR +Events.SwimmerKey IN (SELECT SwimmerKey FROM Swimmers WHERE Sex = ?1"
                   " AND Birthday BETWEEN ?7 AND ?8))"
                   " OR ?12 = 1 AND +Events.SwimmerKey IN (SELECT SwimmerKey FROM Swimmers WHERE Sex = ?1"
                   " AND Birthday IS NULL))");
    return sql;
}

// For few swimmers born within the span or without a birthday: their swims through the SwimmerKey
// index (the + keeps the event's columns off the stroke index, which would read the whole event
// once per swimmer), then sorted. ?9 and ?10 are not needed here; the age test settles each swim.
const std::string& qTmpStroke1FromSwimmers() {
    static const std::string sql =
        candidates(" FROM (SELECT SwimmerKey FROM Swimmers WHERE Sex = ?1 AND Birthday BETWEEN ?7 AND ?8"
                   " UNION ALL SELECT SwimmerKey FROM Swimmers WHERE Sex = ?1 AND Birthday IS NULL) AS chosen"
                   " CROSS JOIN Swimmers ON Swimmers.SwimmerKey = chosen.SwimmerKey"
                   " CROSS JOIN Events ON Events.SwimmerKey = Swimmers.SwimmerKey",
                   "+Events.StrokeKey = ?6 AND +Events.Distance = ?2 AND +Events.CourseKey = ?3");
    return sql;
}

// The meets dated ?1 to ?2, and the event's swims of one meet with their swimmer (?1 stroke key,
// ?2 distance, ?3 course key, ?4 meet key) through the Events(StrokeKey, Distance, CourseKey,
// MeetKey, SwimmerKey) index, which holds every column read: the swims of other meets are never read.
const char* const qWindowMeets = "SELECT MeetKey, MeetDate FROM Meets WHERE MeetDate BETWEEN ?1 AND ?2";
const char* const qSwimsOfMeet = "SELECT EventKey, SwimmerKey FROM Events"
                                 " WHERE StrokeKey = ?1 AND Distance = ?2 AND CourseKey = ?3 AND MeetKey = ?4";

// The swimmers of the sex ?1 born from ?2 to ?3, with their birthdays (the Swimmers(Sex, Birthday)
// index alone).
const char* const qBornWithin =
    "SELECT SwimmerKey, Birthday FROM Swimmers WHERE Sex = ?1 AND Birthday BETWEEN ?2 AND ?3";

// A swimmer without a birthday is of age by the age stored with the swim, whatever the meet's date:
// such swimmers' swims of the event (?1 sex, ?2 stroke key, ?3 distance, ?4 course key) through the
// SwimmerKey index (few swimmers, about 20 swims each).
const std::string& qUndatedSwims() {
    static const std::string sql = "SELECT Events.EventKey FROM Swimmers"
                                   " CROSS JOIN Events ON Events.SwimmerKey = Swimmers.SwimmerKey"
                                   " WHERE Swimmers.Sex = ?1 AND Swimmers.Birthday IS NULL"
                                   " AND +Events.StrokeKey = ?2 AND +Events.Distance = ?3 AND +Events.CourseKey = ?4";
    return sql;
}

const char* const meetByMeetIndex = "Events_StrokeKey_Distance_CourseKey_MeetKey_SwimmerKey";
const char* const qCreateWindowSwims = "CREATE TEMP TABLE IF NOT EXISTS tmpWindowSwims (eventKey INTEGER PRIMARY KEY)";
const char* const qClearWindowSwims = "DELETE FROM temp.tmpWindowSwims";
// A swim both searches find is kept once.
const char* const qAddWindowSwim = "INSERT OR IGNORE INTO temp.tmpWindowSwims (eventKey) VALUES (?1)";

// The collected swims, checked as the other searches check theirs, then sorted. They are reached
// through an IN list, which the planner takes for a few rows whatever the statistics say: read
// from the work table itself, of unknown size, they led it to filter the swimmers through a Bloom
// filter built by reading the whole Swimmers table. The + keeps the event's columns off the
// indexes, so that each swim is read by its key.
const std::string& qTmpStroke1FromWindowSwims() {
    static const std::string sql =
        candidates(" FROM Events CROSS JOIN Swimmers ON Swimmers.SwimmerKey = Events.SwimmerKey",
                   "Events.EventKey IN (SELECT eventKey FROM temp.tmpWindowSwims)"
                   " AND +Events.StrokeKey = ?6 AND +Events.Distance = ?2 AND +Events.CourseKey = ?3");
    return sql;
}

// The work tables are named with their schema, so that work tables an older version left in the
// file are never taken for them.
const char* const qClearCandidates = "DELETE FROM temp.tmpStrokeTime";
const char* const qClearMinTimes = "DELETE FROM temp.tmpMinTime";

// One candidate read by qTmpStroke1: ?1 event key, ?2 swimmer key, ?3 time.
const char* const qAddCandidate = "INSERT INTO temp.tmpStrokeTime (eventKey, swimmerKey, SwimTime) VALUES (?1, ?2, ?3)";

// Best candidate time per swimmer. The candidates carry their swim's swimmer and time, so the
// minimum needs no second look at Events.
const char* const qMinTime = "INSERT INTO temp.tmpMinTime (swimmerKey, minOfSwimTime) "
                             "SELECT swimmerKey, min(SwimTime) FROM temp.tmpStrokeTime GROUP BY swimmerKey";

// The places: every swim equal to a swimmer's best, the swimmer's present club. rank() gives tied
// rows the same place, so "place <= 25" keeps the first 25 rows and every row tied with the 25th.
// ?1 is the number of places; ?2 the 25th best swimmer's time (qPlaceBound) or null for a field of
// fewer swimmers: each swimmer yields at least one row (the candidates passed the same joins), so
// no slower row can place, and that bound spares joining the whole field for "Senior". CROSS JOIN
// keeps the small work tables outermost whatever the planner guesses of their size. Equal times
// have no order of their own; names and dates make the lists repeatable.
const std::string& qTop25() {
    static const std::string sql =
        "SELECT Swimmerkey, Firstname, Lastname, Birthday, ClubCode, MinOfSwimTime, Distance, strokeName, "
        "MeetName, MeetDate, Age FROM ("
        " SELECT Swimmers.SwimmerKey AS Swimmerkey, Swimmers.Firstname AS Firstname, Swimmers.Lastname AS Lastname,"
        " Swimmers.Birthday AS Birthday, Clubs.ClubCode AS ClubCode, tmpMinTime.minOfSwimTime AS MinOfSwimTime,"
        " Events.Distance AS Distance, Strokes.strokeName AS strokeName, Meets.MeetName AS MeetName,"
        " Meets.MeetDate AS MeetDate, " +
        swimAge() +
        " AS Age, rank() OVER (ORDER BY tmpMinTime.minOfSwimTime) AS place"
        " FROM temp.tmpMinTime"
        " CROSS JOIN temp.tmpStrokeTime ON tmpStrokeTime.swimmerKey = tmpMinTime.swimmerKey"
        "  AND tmpStrokeTime.SwimTime = tmpMinTime.minOfSwimTime"
        " CROSS JOIN Swimmers ON Swimmers.SwimmerKey = tmpMinTime.swimmerKey"
        " CROSS JOIN Events ON Events.EventKey = tmpStrokeTime.eventKey AND Events.SwimmerKey = "
        "tmpStrokeTime.swimmerKey"
        " CROSS JOIN Strokes ON Strokes.strokeKey = Events.StrokeKey"
        " CROSS JOIN Meets ON Meets.MeetKey = Events.MeetKey"
        " CROSS JOIN Clubs ON Clubs.ClubKey = Swimmers.ClubKey"
        " WHERE ?2 IS NULL OR tmpMinTime.minOfSwimTime <= ?2"
        ") WHERE place <= ?1 "
        "ORDER BY MinOfSwimTime, Lastname, Firstname, Swimmerkey, MeetDate";
    return sql;
}

// The best time of the ?1-th fastest swimmer of the work tables; no row when fewer swimmers.
const char* const qPlaceBound =
    "SELECT minOfSwimTime FROM temp.tmpMinTime ORDER BY minOfSwimTime LIMIT 1 OFFSET ?1 - 1";

// Relay legs whose swimmer is of the sex asked for. The Events index on stroke, distance, course
// and time hands the relays over in time order without a sort, and the Relay index on event, leg
// and swimmer gives their legs without reading the Relay rows. Every leg's swimmer is looked up
// for the sex, half of them for a sex that is not listed: the Swimmers index that begins with the
// key and holds what a leg shows (sex, birthday, names) is a narrower tree than the table and
// spares reading whole swimmer rows. SQLite would take the table by its key, so the index is
// named. The caller takes the age (from the birthday at the meet's date, or StoredAge, the age
// the result file gave, for a swimmer without one), the meet's name and date, the club (ClubKey)
// and the stroke's name from tables of its own, read once rather than once a relay or a leg.
// Relays that share a time come in no set order: the caller orders them by the last three
// columns (relay swim, leg, leg row), which keeps each relay's legs together. A sort by all four
// in here copied every wide row through a sorter and took a third of the ranking's time.
namespace {

std::string relays(const std::string& swimmers) {
    return "SELECT Events.ClubKey AS ClubKey, Events.SwimTime AS SwimTime, Relay.KidKey AS KidKey,"
           " Swimmers.Birthday AS Birthday, CASE WHEN Swimmers.Birthday IS NULL THEN " +
           storedAge("NULL", "Relay.KidKey", "Events.MeetKey") +
           " END AS StoredAge, Events.MeetKey AS MeetKey, Swimmers.Firstname AS Firstname,"
           " Swimmers.Lastname AS Lastname, Swimmers.Sex AS Sex, Events.EventKey AS EventKey,"
           " Relay.LegNumber AS LegNumber, Relay.RelayKey AS RelayKey "
           "FROM Events "
           "CROSS JOIN Relay ON Relay.EventKey = Events.EventKey "
           "CROSS JOIN " +
           swimmers +
           " ON Swimmers.SwimmerKey = Relay.KidKey "
           "WHERE Events.StrokeKey = ?6 AND Events.Distance = ?2 AND Events.CourseKey = ?3"
           " AND Events.SwimTime > 0 AND Events.SwimTime < 10000 AND Swimmers.Sex = ?1 ORDER BY Events.SwimTime";
}

} // namespace

const char* const relayLegIndex = "Swimmers_SwimmerKey_Sex_Birthday_Lastname_Firstname";

const std::string& qRelays() {
    static const std::string sql = relays(std::string("Swimmers INDEXED BY ") + relayLegIndex);
    return sql;
}

const std::string& qRelaysWithoutLegIndex() {
    static const std::string sql = relays("Swimmers");
    return sql;
}

// A relay team's club, a stroke's name, and the meets.
const char* const qMeetsOfRelays = "SELECT MeetKey, MeetName, MeetDate FROM Meets";
const char* const qClubOfRelay = "SELECT ClubCode, ClubName FROM Clubs WHERE ClubKey = ?1";
const char* const qStrokeName = "SELECT strokeName FROM Strokes WHERE strokeKey = ?1";

// The grid shows the places without birthdays.
const std::string& qGrid() {
    static const std::string sql =
        std::string("SELECT Swimmerkey, Firstname, Lastname, ClubCode, MinOfSwimTime, Distance, strokeName, "
                    "MeetName, MeetDate FROM (") +
        qTop25() + ") ORDER BY MinOfSwimTime, Lastname, Firstname, Swimmerkey, MeetDate";
    return sql;
}

} // namespace wavelog::reports::statements
