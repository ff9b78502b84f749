#include "reports/RankingList.h"

#include "db/Codes.h"
#include "db/Dates.h"
#include "db/dBase.h"
#include "db/times.h"
#include "reports/FastestTimes.h"

#include <cmath>
#include <cstdint>
#include <set>

namespace wavelog::reports {

namespace {

// Where a ranked individual time comes from. Splits point at the swim they belong to, a swim of
// the same swimmer; lead-off rows point at their relay instead. A whole swim is preferred when the
// same time was also swum whole at that meet. The swimmer's swims are found by the SwimmerKey index:
// the unary + keeps the planner off the stroke index, which on a file without statistics it
// prefers for its three equal columns and then reads every swim of the event (20 ms a row).
constexpr const char* kFromSql =
    "SELECT CASE WHEN coalesce(e.SplitEventKey, 0) = 0 THEN 'swim'"
    " WHEN EXISTS (SELECT 1 FROM Events p WHERE p.EventKey = e.SplitEventKey AND p.SwimmerKey = e.SwimmerKey"
    "  AND p.Distance > e.Distance) THEN 'split' ELSE 'lead-off' END"
    " FROM Events e JOIN Meets m ON m.MeetKey = e.MeetKey"
    " WHERE e.SwimmerKey = ?1 AND +e.StrokeKey = ?2 AND +e.Distance = ?3 AND +e.CourseKey = ?4"
    " AND abs(e.SwimTime - ?5) < 0.005 AND m.MeetName = ?6 AND m.MeetDate = ?7"
    " ORDER BY coalesce(e.SplitEventKey, 0) = 0 DESC LIMIT 1";

std::string shownTime(double packed) {
    db::times t;
    t.setTime(packed);
    return t.formatTime();
}

std::vector<RankingRow> individual(db::dBase& db, const RankingQuery& query) {
    FastestTimes ranking(db);
    auto rows = ranking.rankIndividual(query);
    std::vector<RankingRow> out;
    // Places count swimmers: one with the same best at two meets is listed twice but placed once.
    std::set<std::int64_t> placed;
    double placedTime = -1;
    int place = 0;
    for (std::size_t r = 0; r < rows.count(); ++r, rows.moveNext()) {
        RankingRow row;
        const double time = rows.real("MinOfSwimTime");
        if (std::abs(time - placedTime) >= 0.005) {
            place = static_cast<int>(placed.size()) + 1;
            placedTime = time;
        }
        placed.insert(rows.integer("Swimmerkey"));
        row.place = place;
        row.name = rows.text("Firstname") + " " + rows.text("Lastname");
        row.date = rows.date("MeetDate");
        // From the birthday, or for a swimmer without one the age stored with the swim.
        row.age = rows.isNull("Age") ? 0 : static_cast<int>(rows.integer("Age"));
        row.club = rows.text("ClubCode");
        row.time = shownTime(time);
        row.meet = rows.text("MeetName");
        row.from = db::asText(db.scalar(kFromSql, rows.integer("Swimmerkey"), query.strokeKey, query.distance,
                                        query.courseKey, time, row.meet, row.date));
        out.push_back(std::move(row));
    }
    return out;
}

std::vector<RankingRow> relays(db::dBase& db, const RankingQuery& query) {
    FastestTimes ranking(db);
    auto rows = ranking.rankRelays(query);
    std::vector<RankingRow> out;
    int relaysSeen = 0;
    int place = 0;
    double placedTime = -1;
    std::string relay; // time, meet, date and club of the relay at hand: its legs come together
    for (std::size_t r = 0; r < rows.count(); ++r, rows.moveNext()) {
        const double time = rows.real("SwimTime");
        const std::string thisRelay = std::to_string(time) + "|" + rows.text("MeetName") + "|" +
                                      rows.date("MeetDate").iso() + "|" + rows.text("ClubCode");
        if (thisRelay != relay) {
            relay = thisRelay;
            ++relaysSeen;
            if (std::abs(time - placedTime) >= 0.005) {
                place = relaysSeen;
                placedTime = time;
            }
        }
        RankingRow row;
        row.place = place;
        row.name = rows.text("Firstname") + " " + rows.text("Lastname");
        row.age = rows.isNull("Age") ? 0 : static_cast<int>(rows.integer("Age"));
        row.club = rows.text("ClubCode");
        row.time = shownTime(time);
        row.meet = rows.text("MeetName");
        row.date = rows.date("MeetDate");
        row.from = "relay leg";
        out.push_back(std::move(row));
    }
    return out;
}

} // namespace

const std::vector<std::string>& RankingList::captions() {
    static const std::vector<std::string> all = {"Place", "Name", "Age", "Club", "Time", "Meet", "Date", "From"};
    return all;
}

std::vector<RankingRow> RankingList::rank(db::dBase& db, const RankingQuery& query) {
    return db::stroke::isRelay(query.strokeKey) ? relays(db, query) : individual(db, query);
}

} // namespace wavelog::reports
