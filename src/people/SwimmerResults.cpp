/*
 * Reads a swimmer's swims, meets and identity for the results windows, and writes hand-typed swims
 * and times. Each reader opens one query with bound parameters and copies its rows into plain
 * structs, leaving missing dates and ages as empty optionals. Of the two writers, one adds a new
 * swim through db::Events and the other passes a changed time through readTypedTime.
 */
#include "people/SwimmerResults.h"

#include "db/Codes.h"
#include "db/DbError.h"
#include "db/Events.h"
#include "db/TypedTime.h"
#include "db/dBase.h"
#include "db/times.h"

#include <cstdio>

namespace wavelog::people {

std::vector<SwimmerSwim> SwimmerResults::swims(db::dBase& db, std::string_view first, std::string_view last) {
    // The inner joins drop a swim whose course, club, meet, swimmer or stroke row is missing, and
    // the meet join also needs the meet's course to be the swim's.
    auto rows = db.openRecord(
        "SELECT DISTINCT Events.EventKey, Events.Distance, Strokes.strokeName, Events.SwimTime, "
        "yy_age(Swimmers.Birthday, Meets.MeetDate) AS Age, Clubs.ClubCode, Meets.MeetName, Events.SplitEventKey, "
        "Swimmers.SwimmerKey, Events.StrokeKey, Swimmers.Firstname, Swimmers.Lastname, Swimmers.Birthday "
        "FROM Events "
        "JOIN Course ON Course.Coursekey = Events.CourseKey "
        "JOIN Clubs ON Clubs.ClubKey = Events.ClubKey "
        "JOIN Meets ON Meets.MeetKey = Events.MeetKey AND Meets.CourseKey = Course.Coursekey "
        "JOIN Swimmers ON Swimmers.SwimmerKey = Events.SwimmerKey "
        "JOIN Strokes ON Strokes.strokeKey = Events.StrokeKey "
        "WHERE Events.SwimTime <> 0 AND Swimmers.Firstname = ?1 AND Swimmers.Lastname = ?2 "
        "ORDER BY Events.StrokeKey, Events.Distance, Events.SwimTime",
        std::string(first), std::string(last));
    std::vector<SwimmerSwim> swims;
    swims.reserve(rows.count());
    for (; !rows.eof(); rows.moveNext()) {
        SwimmerSwim swim;
        swim.swimmerKey = rows.integer("SwimmerKey");
        swim.eventKey = rows.integer("EventKey");
        swim.distance = static_cast<int>(rows.integer("Distance"));
        swim.stroke = rows.text("strokeName");
        swim.swimTime = rows.real("SwimTime");
        // A null Age, and a birthday that is not a valid date, both leave their optionals empty.
        if (!rows.isNull("Age"))
            swim.age = static_cast<int>(rows.integer("Age"));
        swim.clubCode = rows.text("ClubCode");
        swim.meetName = rows.text("MeetName");
        swim.splitEventKey = rows.integer("SplitEventKey");
        swim.first = rows.text("Firstname");
        swim.last = rows.text("Lastname");
        if (const db::Date born = rows.date("Birthday"); born.valid())
            swim.birthday = born;
        swims.push_back(std::move(swim));
    }
    return swims;
}

std::vector<SwimmerMeet> SwimmerResults::meets(db::dBase& db, db::Key swimmerKey) {
    // Grouping by place and date makes one row of all the meets held there that day; MIN picks the
    // alphabetically first of their names.
    auto rows = db.openRecord("SELECT MIN(Meets.MeetName) AS MinOfMeetName, Meets.Location, Meets.MeetDate "
                              "FROM Meets JOIN Events ON Events.MeetKey = Meets.MeetKey "
                              "WHERE Events.SwimmerKey = ?1 "
                              "GROUP BY Meets.Location, Meets.MeetDate ORDER BY Meets.MeetDate",
                              swimmerKey);
    std::vector<SwimmerMeet> meets;
    for (; !rows.eof(); rows.moveNext()) {
        SwimmerMeet meet;
        meet.meetName = rows.text("MinOfMeetName");
        meet.location = rows.text("Location");
        if (!rows.isNull("MeetDate"))
            meet.meetDate = rows.date("MeetDate");
        meets.push_back(std::move(meet));
    }
    return meets;
}

std::optional<SwimmerIdentity> SwimmerResults::swimmer(db::dBase& db, db::Key swimmerKey) {
    auto row = db.openRecord("SELECT SwimmerKey, Firstname, Lastname, ClubKey FROM Swimmers WHERE SwimmerKey = ?1",
                             swimmerKey);
    // An empty result on a fresh query means no row has the key.
    if (row.eof())
        return std::nullopt;
    return SwimmerIdentity{swimmerKey, row.text("Firstname"), row.text("Lastname"),
                           static_cast<db::Key>(row.integer("ClubKey"))};
}

std::vector<CourseSwim> SwimmerResults::courseSwims(db::dBase& db, db::Key swimmerKey, db::Key courseKey) {
    // Unlike swims, there is no check of the course against the meet's; a time of 0 or below is
    // left out.
    auto rows = db.openRecord("SELECT Events.EventKey, Events.Distance, Strokes.strokeName, Events.SwimTime, "
                              "Meets.MeetName, Meets.MeetDate "
                              "FROM Meets JOIN Events ON Events.MeetKey = Meets.MeetKey "
                              "JOIN Strokes ON Strokes.strokeKey = Events.StrokeKey "
                              "WHERE Events.SwimmerKey = ?1 AND Events.CourseKey = ?2 AND Events.SwimTime > 0 "
                              "ORDER BY Events.StrokeKey, Events.Distance, Events.SwimTime",
                              swimmerKey, courseKey);
    std::vector<CourseSwim> swims;
    for (; !rows.eof(); rows.moveNext()) {
        CourseSwim swim;
        swim.eventKey = static_cast<db::Key>(rows.integer("EventKey"));
        swim.distance = static_cast<int>(rows.integer("Distance"));
        swim.stroke = rows.text("strokeName");
        swim.swimTime = rows.real("SwimTime");
        swim.meetName = rows.text("MeetName");
        if (!rows.isNull("MeetDate"))
            swim.meetDate = rows.date("MeetDate");
        swims.push_back(std::move(swim));
    }
    return swims;
}

db::Key SwimmerResults::addSwim(db::dBase& db, const TypedSwim& swim) {
    db::SwimRow row;
    row.strokeKey = swim.strokeKey;
    row.distance = swim.distance;
    row.courseKey = swim.courseKey;
    row.swimmerKey = swim.swimmerKey;
    row.meetKey = swim.meetKey;
    row.clubKey = swim.clubKey;
    row.swimTime = swim.swimTime;
    // Every hand-typed swim is stored as a prelim; the SwimRow fields not set here keep their
    // defaults.
    row.swimType = db::SwimTypeKey::Prelim;
    return db::Events(db).add(row);
}

void SwimmerResults::setSwimTime(db::dBase& db, db::Key eventKey, double packed) {
    char typed[32];
    // The packed value goes back through the same reader as typed text, so the hand-entry checks
    // apply; for example, 105.5 (1:05.50) is written "105.50". The two decimals also round it to
    // hundredths before it is read.
    std::snprintf(typed, sizeof typed, "%.2f", packed);
    const auto time = db::readTypedTime(typed);
    // Throws before the UPDATE, so a refused time stores nothing; problem holds the reader's
    // reason.
    if (!time.packed)
        throw db::DbError("Time: " + time.problem);
    db.execute("UPDATE Events SET SwimTime = ?1 WHERE EventKey = ?2", *time.packed, eventKey);
}

} // namespace wavelog::people
