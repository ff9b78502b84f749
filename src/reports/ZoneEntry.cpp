#include "reports/ZoneEntry.h"

#include "db/dBase.h"
#include "meetfile/Meet.h"
#include "reports/BirthdayRange.h"
#include "reports/RankingStatements.h"
#include "reports/ReportFile.h"
#include "reports/ZoneEntryReport.h"
#include "text/SignedText.h"

#include <limits>
#include <string>
#include <unordered_set>

namespace wavelog::reports {
namespace {

// The age at the zone meet (?7) from the birthday, or for a swimmer without a birthday the age
// stored with each swim: such a swimmer's swims count where their own age is within the event's.
std::string zoneAge() {
    using namespace statements;
    return ageAt("Swimmers.Birthday", "?7", storedAge("Events.Age", "Events.SwimmerKey", "Events.MeetKey"));
}

// The swims that count: the event's, by a swimmer of the sex of age, no slower than ?9. The span
// of birthdays ?10 to ?11 only spares computing ages that cannot be within the bounds. From the
// swimmers, the + keeps the event's columns off the swims index, which would read the whole event
// once per swimmer.
std::string countingSwims(bool fromSwimmers) {
    const std::string event = fromSwimmers
                                  ? "+Events.StrokeKey = ?1 AND +Events.CourseKey = ?2 AND +Events.Distance = ?3"
                                  : "Events.StrokeKey = ?1 AND Events.CourseKey = ?2 AND Events.Distance = ?3";
    return " WHERE " + event +
           " AND Events.SwimTime <= ?9 AND Swimmers.Sex = ?4"
           " AND (Swimmers.Birthday BETWEEN ?10 AND ?11 OR Swimmers.Birthday IS NULL) AND " +
           statements::ageWithin(zoneAge(), "?5", "?6");
}

// Where the swims are read from: the swims index, which hands over the event's swims in time
// order; or the few swimmers born within the span and those without a birthday, through the
// Swimmers(Sex, Birthday) index and then the SwimmerKey index of their swims.
std::string swimsFrom(bool fromSwimmers) {
    return fromSwimmers ? " FROM (SELECT SwimmerKey FROM Swimmers WHERE Sex = ?4 AND Birthday BETWEEN ?10 AND ?11"
                          " UNION ALL SELECT SwimmerKey FROM Swimmers WHERE Sex = ?4 AND Birthday IS NULL) AS chosen"
                          " CROSS JOIN Swimmers ON Swimmers.SwimmerKey = chosen.SwimmerKey"
                          " CROSS JOIN Events ON Events.SwimmerKey = Swimmers.SwimmerKey"
                        : " FROM Events CROSS JOIN Swimmers ON Events.SwimmerKey = Swimmers.SwimmerKey";
}

// Best time per eligible swimmer over every swim in the database. ?1 stroke key, ?2 course key,
// ?3 distance, ?4 sex, ?5 minimum and ?6 maximum age, ?7 the zone meet's date, ?8 the depth. The
// time bounds apply to the best time, so a stored 0 or only no-time codes take a swimmer out.
// rank() keeps every swimmer tied with the last place. Two pre-filters only spare reading rows
// that cannot be chosen: ?9 the slowest swim worth reading (placeBound), ?10 and ?11 a span of
// birthdays that holds every eligible swimmer's. Expr1 is the age at the zone meet, or for a
// swimmer without a birthday the age stored with the best swim (the oldest, should two swims at
// different ages share the best time).
std::string chooseStatement(bool fromSwimmers) {
    using statements::ageWithin;
    using statements::storedAge;
    const std::string bestSwimAge =
        "(SELECT max(" + storedAge("best.Age", "best.SwimmerKey", "best.MeetKey") +
        ") FROM Events AS best WHERE best.SwimmerKey = chosen.SwimmerKey AND best.StrokeKey = ?1"
        " AND best.CourseKey = ?2 AND best.Distance = ?3 AND best.SwimTime = chosen.MinOfSwimTime AND " +
        ageWithin(storedAge("best.Age", "best.SwimmerKey", "best.MeetKey"), "?5", "?6") + ")";
    return "SELECT SwimmerKey, Firstname, Lastname, Distance, CASE WHEN Birthday IS NULL THEN " + bestSwimAge +
           " ELSE Expr1 END AS Expr1, MinOfSwimTime, Birthday, Initials, ClubCode "
           "FROM (SELECT Swimmers.SwimmerKey AS SwimmerKey, Swimmers.Firstname AS Firstname,"
           " Swimmers.Lastname AS Lastname, Events.Distance AS Distance, yy_age(Swimmers.Birthday, ?7) AS Expr1,"
           " min(Events.SwimTime) AS MinOfSwimTime, Swimmers.Birthday AS Birthday, Swimmers.Initials AS Initials,"
           " Clubs.ClubCode AS ClubCode, rank() OVER (ORDER BY min(Events.SwimTime)) AS place" +
           swimsFrom(fromSwimmers) +
           " CROSS JOIN Strokes ON Strokes.strokeKey = Events.StrokeKey"
           " CROSS JOIN Clubs ON Clubs.ClubKey = Swimmers.ClubKey" +
           countingSwims(fromSwimmers) +
           " GROUP BY Swimmers.SwimmerKey, Swimmers.Firstname, Swimmers.Lastname, Events.StrokeKey, Events.Distance,"
           " Swimmers.Sex, Events.CourseKey, Swimmers.Birthday, Swimmers.Initials, Clubs.ClubCode"
           " HAVING min(Events.SwimTime) > 0 AND min(Events.SwimTime) < 10000"
           ") AS chosen WHERE place <= ?8 ORDER BY MinOfSwimTime, Lastname, Firstname, SwimmerKey";
}

const std::string& chooseFromSwims() {
    static const std::string sql = chooseStatement(false);
    return sql;
}

const std::string& chooseFromSwimmers() {
    static const std::string sql = chooseStatement(true);
    return sql;
}

// The eligible swimmers' swims of the event, fastest first (parameters as above; ?8 unused).
const std::string& swimsInTimeOrder() {
    static const std::string sql = "SELECT Events.SwimmerKey, Events.SwimTime" + swimsFrom(false) +
                                   " CROSS JOIN Strokes ON Strokes.strokeKey = Events.StrokeKey"
                                   " CROSS JOIN Clubs ON Clubs.ClubKey = Swimmers.ClubKey" +
                                   countingSwims(false) + " ORDER BY Events.SwimTime";
    return sql;
}

constexpr const char* meetsSinceStatement = "SELECT count(*) FROM (SELECT Events.SwimmerKey, Meets.MeetDate FROM Events"
                                            " JOIN Meets ON Meets.MeetKey = Events.MeetKey"
                                            " JOIN Swimmers ON Swimmers.SwimmerKey = Events.SwimmerKey"
                                            " WHERE Events.SwimmerKey = ?1 AND Meets.MeetDate > ?2"
                                            " GROUP BY Events.SwimmerKey, Meets.MeetDate)";

} // namespace

db::RecordSet ZoneEntry::chooseSwimmers(const meetfile::clsEvents& event, int depth) {
    // The zone meet's own maximum age counts as it stands: a 25 stays 25 here.
    const AgeBounds ages{event.Minage(), event.Maxage()};
    const auto born = storedBirthdayRange(m_db, event.sex(), ages, m_meet.MeetDate());
    // No birthday can be of age: an empty span leaves the swimmers without a birthday only.
    const BirthdayRange span = born.value_or(BirthdayRange{db::Date{9999, 12, 31}, db::Date{100, 1, 1}});
    const int bornWithin = swimmersBornWithin(m_db, event.sex(), span, m_fewSwimmers + 1);
    const bool fromSwimmers =
        bornWithin <= m_fewSwimmers &&
        bornWithin + swimmersWithoutBirthday(m_db, event.sex(), m_fewSwimmers + 1) <= m_fewSwimmers;
    const double bound = fromSwimmers ? std::numeric_limits<double>::max() : placeBound(event, depth, span);
    return m_db.openRecord(fromSwimmers ? chooseFromSwimmers() : chooseFromSwims(), event.getStrokeKey(),
                           m_meet.getCourseKey(), event.Distance(), event.sex(), ages.minAge, ages.maxAge,
                           m_meet.MeetDate(), depth, bound, span.earliest, span.latest);
}

double ZoneEntry::placeBound(const meetfile::clsEvents& event, int depth, const BirthdayRange& born) {
    auto swims = m_db.prepare(swimsInTimeOrder());
    swims.bindValues(event.getStrokeKey(), m_meet.getCourseKey(), event.Distance(), event.sex(), event.Minage(),
                     event.Maxage(), m_meet.MeetDate());
    swims.bind(9, db::toValue(std::numeric_limits<double>::max()))
        .bind(10, db::toValue(born.earliest))
        .bind(11, db::toValue(born.latest));
    // Fastest first: swims of 0 or less come first and take their swimmers out; after them a
    // swimmer's first swim is that swimmer's best. The depth-th swimmer so found sets the bound;
    // every slower swimmer is behind the last place, and no slower swim changes a best already
    // read. With fewer swimmers the last one found sets it, and with none 0 leaves nobody in.
    std::unordered_set<db::Key> out, in;
    double bound = 0;
    while (in.size() < static_cast<std::size_t>(depth) && swims.step()) {
        if (swims.isNull(1))
            continue;
        const double time = swims.getReal(1);
        const auto swimmer = static_cast<db::Key>(swims.getInt(0));
        if (time <= 0)
            out.insert(swimmer);
        else if (time >= 10000)
            break; // a best of a no-time code never counts
        else if (!out.count(swimmer) && in.insert(swimmer).second)
            bound = time;
    }
    return bound;
}

int ZoneEntry::count_meets_since(db::Key swimmerKey) {
    return static_cast<int>(db::asInt(m_db.scalar(meetsSinceStatement, swimmerKey, seasonStart)));
}

int ZoneEntry::make_zone_file(int depth, const std::filesystem::path& file, ZoneEntryReport& report) {
    return writeFile(depth, file, &report);
}

int ZoneEntry::writeFile(int depth, const std::filesystem::path& file, ZoneEntryReport* report) {
    ReportFile out(file);
    int written = 0;
    for (int p = 1; p <= m_meet.numEvents(); ++p) {
        const auto& event = *m_meet.getEvent(p);
        if (event.isRelay())
            continue;
        if (report) {
            report->event(event);
            if (m_progress)
                m_progress(event.AgeString() + text::signedText(event.Distance()) + " " + event.strokeName());
        }
        if (depth < 1)
            continue;
        auto rows = chooseSwimmers(event, depth);
        for (; !rows.eof(); rows.moveNext()) {
            out.writeLine(printNumber(static_cast<long>(rows.integer("SwimmerKey"))));
            ++written;
            if (report)
                report->swimmer(rows, count_meets_since(static_cast<db::Key>(rows.integer("SwimmerKey"))));
        }
    }
    out.close();
    if (report)
        report->finished();
    return written;
}

} // namespace wavelog::reports
