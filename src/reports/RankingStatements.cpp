#include "reports/RankingStatements.h"

#include <string>

namespace wavelog::reports::statements {

// The four ranking statements. Their parameters are numbered alike: ?1 sex, ?2 distance,
// ?3 course key, ?4 minimum age, ?5 maximum age, ?6 stroke key. Conditions name Events' own stroke,
// distance and course columns so that the Events(StrokeKey, Distance, CourseKey, SwimTime, ...)
// index drives the search.

// Candidate swims, fastest first. Only the lower bound of 0 limits the time: the no-time,
// disqualified and scratch codes pass and sort behind real times. The age is taken at each swim's
// own meet. Each row is a different swim (EventKey), so the rows are distinct without asking the
// database to check. ?7 and ?8 span the birthdays of every swimmer who can be of age at one of the
// meets: a pre-filter that lets the Swimmers(Sex, Birthday) index drive the search.
std::string candidates(const char* from) {
    return std::string("SELECT Events.EventKey, Events.SwimmerKey, Events.SwimTime") + from +
           " CROSS JOIN Strokes ON Strokes.strokeKey = Events.StrokeKey"
           " CROSS JOIN Meets ON Meets.MeetKey = Events.MeetKey"
           " CROSS JOIN Clubs ON Clubs.ClubKey = Swimmers.ClubKey"
           " WHERE Events.StrokeKey = ?6 AND Events.Distance = ?2 AND Events.CourseKey = ?3 AND Events.SwimTime > 0"
           " AND Swimmers.Sex = ?1 AND yy_age(Swimmers.Birthday, Meets.MeetDate) BETWEEN ?4 AND ?5"
           " AND Swimmers.Birthday BETWEEN ?7 AND ?8"
           " ORDER BY Events.SwimTime";
}

// Events stays outermost (CROSS JOIN) so that its index hands the swims over in time order
// without a sort, and reading can stop as soon as the places are settled.
const std::string& qTmpStroke1() {
    static const std::string sql =
        candidates(" FROM Events CROSS JOIN Swimmers ON Swimmers.SwimmerKey = Events.SwimmerKey");
    return sql;
}

// For few swimmers born within the span: their swims, sorted.
const std::string& qTmpStroke1FromSwimmers() {
    static const std::string sql =
        candidates(" FROM Swimmers CROSS JOIN Events ON Events.SwimmerKey = Swimmers.SwimmerKey");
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
const char* const qTop25 =
    "SELECT Swimmerkey, Firstname, Lastname, Birthday, ClubCode, MinOfSwimTime, Distance, strokeName, "
    "MeetName, MeetDate FROM ("
    " SELECT Swimmers.SwimmerKey AS Swimmerkey, Swimmers.Firstname AS Firstname, Swimmers.Lastname AS Lastname,"
    " Swimmers.Birthday AS Birthday, Clubs.ClubCode AS ClubCode, tmpMinTime.minOfSwimTime AS MinOfSwimTime,"
    " Events.Distance AS Distance, Strokes.strokeName AS strokeName, Meets.MeetName AS MeetName,"
    " Meets.MeetDate AS MeetDate, rank() OVER (ORDER BY tmpMinTime.minOfSwimTime) AS place"
    " FROM temp.tmpMinTime"
    " CROSS JOIN temp.tmpStrokeTime ON tmpStrokeTime.swimmerKey = tmpMinTime.swimmerKey"
    "  AND tmpStrokeTime.SwimTime = tmpMinTime.minOfSwimTime"
    " CROSS JOIN Swimmers ON Swimmers.SwimmerKey = tmpMinTime.swimmerKey"
    " CROSS JOIN Events ON Events.EventKey = tmpStrokeTime.eventKey AND Events.SwimmerKey = tmpStrokeTime.swimmerKey"
    " CROSS JOIN Strokes ON Strokes.strokeKey = Events.StrokeKey"
    " CROSS JOIN Meets ON Meets.MeetKey = Events.MeetKey"
    " CROSS JOIN Clubs ON Clubs.ClubKey = Swimmers.ClubKey"
    " WHERE ?2 IS NULL OR tmpMinTime.minOfSwimTime <= ?2"
    ") WHERE place <= ?1 "
    "ORDER BY MinOfSwimTime, Lastname, Firstname, Swimmerkey, MeetDate";

// The best time of the ?1-th fastest swimmer of the work tables; no row when fewer swimmers.
const char* const qPlaceBound =
    "SELECT minOfSwimTime FROM temp.tmpMinTime ORDER BY minOfSwimTime LIMIT 1 OFFSET ?1 - 1";

// Relay legs. The club is the relay team's; legs of other ages or sex drop out. Ordering by the
// relay swim and leg keeps each relay's legs together even when two relays share a time.
const char* const qRelays =
    "SELECT Events.StrokeKey AS StrokeKey, Events.Distance AS Distance, Clubs.ClubCode AS ClubCode,"
    " Clubs.ClubName AS Clubname, Strokes.strokeName AS strokeName, Events.SwimTime AS SwimTime,"
    " Relay.KidKey AS KidKey, yy_age(Swimmers.Birthday, Meets.MeetDate) AS Age, Meets.MeetName AS MeetName,"
    " Meets.MeetDate AS MeetDate, Swimmers.Firstname AS Firstname, Swimmers.Lastname AS Lastname,"
    " Swimmers.Sex AS Sex, Events.CourseKey AS CourseKey "
    "FROM Events "
    "JOIN Clubs ON Clubs.ClubKey = Events.ClubKey "
    "JOIN Strokes ON Strokes.strokeKey = Events.StrokeKey "
    "JOIN Relay ON Relay.EventKey = Events.EventKey "
    "JOIN Swimmers ON Swimmers.SwimmerKey = Relay.KidKey "
    "JOIN Meets ON Meets.MeetKey = Events.MeetKey "
    "WHERE Events.StrokeKey = ?6 AND Events.Distance = ?2 AND Events.CourseKey = ?3"
    " AND Events.SwimTime > 0 AND Events.SwimTime < 10000"
    " AND yy_age(Swimmers.Birthday, Meets.MeetDate) BETWEEN ?4 AND ?5 AND Swimmers.Sex = ?1 "
    "ORDER BY Events.SwimTime, Events.EventKey, Relay.LegNumber, Relay.RelayKey";

// The grid shows the places without birthdays.
const std::string& qGrid() {
    static const std::string sql =
        std::string("SELECT Swimmerkey, Firstname, Lastname, ClubCode, MinOfSwimTime, Distance, strokeName, "
                    "MeetName, MeetDate FROM (") +
        qTop25 + ") ORDER BY MinOfSwimTime, Lastname, Firstname, Swimmerkey, MeetDate";
    return sql;
}

} // namespace wavelog::reports::statements
