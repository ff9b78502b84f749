#include "reports/ZoneEntry.h"

#include <cstdio>

#include "db/dBase.h"
#include "db/times.h"
#include "import/Meet.h"
#include "printing/Printer.h"
#include "reports/ReportFile.h"

namespace wavelog::reports {
namespace {

// Best time per eligible swimmer over every swim in the database. ?1 stroke key, ?2 course key,
// ?3 distance, ?4 sex, ?5 minimum and ?6 maximum age, ?7 the zone meet's date, ?8 the depth. The
// time bounds apply to the best time, so a stored 0 or only no-time codes take a swimmer out.
// rank() keeps every swimmer tied with the last place.
constexpr const char* chooseStatement =
    "SELECT SwimmerKey, Firstname, Lastname, Distance, Expr1, MinOfSwimTime, Birthday, Initials, ClubCode FROM ("
    " SELECT Swimmers.SwimmerKey AS SwimmerKey, Swimmers.Firstname AS Firstname, Swimmers.Lastname AS Lastname,"
    " Events.Distance AS Distance, yy_age(Swimmers.Birthday, ?7) AS Expr1,"
    " min(Events.SwimTime) AS MinOfSwimTime, Swimmers.Birthday AS Birthday, Swimmers.Initials AS Initials,"
    " Clubs.ClubCode AS ClubCode, rank() OVER (ORDER BY min(Events.SwimTime)) AS place"
    " FROM Swimmers"
    " JOIN Events ON Events.SwimmerKey = Swimmers.SwimmerKey"
    " JOIN Strokes ON Strokes.strokeKey = Events.StrokeKey"
    " JOIN Clubs ON Clubs.ClubKey = Swimmers.ClubKey"
    " WHERE Events.StrokeKey = ?1 AND Events.CourseKey = ?2 AND Events.Distance = ?3 AND Swimmers.Sex = ?4"
    " AND yy_age(Swimmers.Birthday, ?7) BETWEEN ?5 AND ?6"
    " GROUP BY Swimmers.SwimmerKey, Swimmers.Firstname, Swimmers.Lastname, Events.StrokeKey, Events.Distance,"
    " Swimmers.Sex, Events.CourseKey, Expr1, Swimmers.Birthday, Swimmers.Initials, Clubs.ClubCode"
    " HAVING min(Events.SwimTime) > 0 AND min(Events.SwimTime) < 10000"
    ") WHERE place <= ?8 ORDER BY MinOfSwimTime, Lastname, Firstname, SwimmerKey";

constexpr const char* meetsSinceStatement =
    "SELECT count(*) FROM (SELECT Events.SwimmerKey, Meets.MeetDate FROM Events"
    " JOIN Meets ON Meets.MeetKey = Events.MeetKey"
    " JOIN Swimmers ON Swimmers.SwimmerKey = Events.SwimmerKey"
    " WHERE Events.SwimmerKey = ?1 AND Meets.MeetDate > ?2"
    " GROUP BY Events.SwimmerKey, Meets.MeetDate)";

std::string sexText(const std::string& sex) { return sex == "F" ? " Girls -- " : " Boys  -- "; }

} // namespace

db::RecordSet ZoneEntry::chooseSwimmers(const import::clsEvents& event, int depth) {
    // The zone meet's own maximum age counts as it stands: a 25 stays 25 here.
    return m_db.openRecord(chooseStatement, event.getStrokeKey(), m_meet.getCourseKey(), event.Distance(),
                           event.sex(), event.Minage(), event.Maxage(), m_meet.MeetDate(), depth);
}

int ZoneEntry::count_meets_since(db::Key swimmerKey) {
    return static_cast<int>(db::asInt(m_db.scalar(meetsSinceStatement, swimmerKey, seasonStart)));
}

int ZoneEntry::make_zone_file(int depth, const std::filesystem::path& file, printing::Printer* printer) {
    ReportFile out(file);
    int written = 0;
    for (int p = 1; p <= m_meet.numEvents(); ++p) {
        const auto& event = *m_meet.getEvent(p);
        if (event.isRelay())
            continue;
        if (printer)
            printHeading(*printer, event);
        if (depth < 1)
            continue;
        auto rows = chooseSwimmers(event, depth);
        for (; !rows.eof(); rows.moveNext()) {
            out.writeLine(printNumber(static_cast<long>(rows.integer("SwimmerKey"))));
            ++written;
            if (printer)
                printSwimmer(*printer, rows);
        }
    }
    out.close();
    if (printer)
        printer->endDoc();
    return written;
}

void ZoneEntry::printHeading(printing::Printer& printer, const import::clsEvents& event) {
    const std::string what = event.AgeString() + import::signedText(event.Distance()) + " " + event.strokeName();
    printer.setFontBold(true);
    printer.printLine(import::signedText(event.Eventnumber()) + " - " + sexText(event.sex()) + what);
    if (m_progress)
        m_progress(what);
    printer.setFontSize(11);
    printer.setFontBold(false);
}

void ZoneEntry::printSwimmer(printing::Printer& printer, const db::RecordSet& row) {
    char age[16];
    std::snprintf(age, sizeof age, "%02lld", static_cast<long long>(row.integer("Expr1")));
    const auto meets = count_meets_since(static_cast<db::Key>(row.integer("SwimmerKey")));
    printer.printText(row.text("Firstname") + " " + row.text("Lastname") + " " + age + " (" + std::to_string(meets) +
                      ")");
    printer.tab(33);
    printer.printText(row.text("ClubCode"));
    printer.tab(43);
    db::times time;
    time.setTime(row.real("MinOfSwimTime"));
    printer.printLine(time.formatTime());
}

} // namespace wavelog::reports
