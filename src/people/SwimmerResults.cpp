#include "people/SwimmerResults.h"

#include "db/dBase.h"

namespace wavelog::people {

std::vector<SwimmerSwim> SwimmerResults::swims(db::dBase& db, std::string_view first, std::string_view last) {
    auto rows = db.openRecord(
        "SELECT DISTINCT Events.EventKey, Events.Distance, Strokes.strokeName, Events.SwimTime, "
        "yy_age(Swimmers.Birthday, Meets.MeetDate) AS Age, Clubs.ClubCode, Meets.MeetName, Events.SplitEventKey, "
        "Swimmers.SwimmerKey, Events.StrokeKey "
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
        if (!rows.isNull("Age"))
            swim.age = static_cast<int>(rows.integer("Age"));
        swim.clubCode = rows.text("ClubCode");
        swim.meetName = rows.text("MeetName");
        swim.splitEventKey = rows.integer("SplitEventKey");
        swims.push_back(std::move(swim));
    }
    return swims;
}

std::vector<SwimmerMeet> SwimmerResults::meets(db::dBase& db, db::Key swimmerKey) {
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

} // namespace wavelog::people
