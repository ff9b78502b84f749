/*
 * Reads one swimmer's swims from Events with a single query and copies each row, in the query's
 * order, into a SwimmerSwim that also carries the swimmer key.
 */
#include "people/SwimsOfSwimmer.h"

#include "db/dBase.h"

namespace wavelog::people {

std::vector<SwimmerSwim> swimsOfSwimmer(db::dBase& db, db::Key swimmerKey) {
    std::vector<SwimmerSwim> swims;
    // SplitEventKey = 0 keeps only rows that are no split of another swim. The LEFT JOINs keep a
    // swim whose stroke, club or meet row is missing. EventKey last in ORDER BY breaks ties, so
    // the order is fixed.
    auto rows = db.openRecord(
        "SELECT e.EventKey, e.Distance, s.strokeName, e.SwimTime, e.Age, c.ClubCode, m.MeetName FROM Events e "
        "LEFT JOIN Strokes s ON s.strokeKey = e.StrokeKey LEFT JOIN Clubs c ON c.ClubKey = e.ClubKey "
        "LEFT JOIN Meets m ON m.MeetKey = e.MeetKey WHERE e.SwimmerKey = ?1 AND +e.SplitEventKey = 0 "
        "ORDER BY m.MeetDate, e.StrokeKey, e.Distance, e.EventKey",
        swimmerKey);
    for (; !rows.eof(); rows.moveNext()) {
        SwimmerSwim swim;
        swim.swimmerKey = swimmerKey;
        swim.eventKey = static_cast<db::Key>(rows.integer("EventKey"));
        swim.distance = static_cast<int>(rows.integer("Distance"));
        swim.stroke = rows.text("strokeName");
        swim.swimTime = rows.real("SwimTime");
        // Age is set only for a non-NULL column, so swim.age otherwise keeps its default.
        if (!rows.isNull("Age"))
            swim.age = static_cast<int>(rows.integer("Age"));
        swim.clubCode = rows.text("ClubCode");
        swim.meetName = rows.text("MeetName");
        swims.push_back(std::move(swim));
    }
    return swims;
}

} // namespace wavelog::people
