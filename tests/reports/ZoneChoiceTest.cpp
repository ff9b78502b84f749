// The zone entry reads each event's swims fastest first to find the slowest best time that can
// still be chosen, and then chooses among the swims up to it. These tests hold the choice to the
// one made over every swim: ties at the last place, swimmers taken out by a stored 0 that comes
// before all real times, events with fewer eligible swimmers than the depth, no-time codes.
#include "db/Codes.h"
#include "meetfile/Meet.h"
#include "reports/ReportsFixture.h"
#include "reports/ZoneEntry.h"
#include "support/TestSupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace wavelog::reports::test {
namespace {

using db::StrokeKey::Free;
using Row = std::tuple<long long, double, long long, std::string>;

std::vector<Row> rowsOf(db::RecordSet rows) {
    std::vector<Row> out;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        out.emplace_back(rows.integer("SwimmerKey"), rows.real("MinOfSwimTime"), rows.integer("Expr1"),
                         rows.text("ClubCode"));
    return out;
}

// The choice over every swim of the event, nothing cut short. A swimmer without a birthday is
// eligible by the age stored with each swim (a swim without one by the swimmer's other swims of
// that meet), and shows the age of the best swim.
constexpr const char* fullChoice =
    "WITH aged AS (SELECT e.SwimmerKey AS SwimmerKey, e.SwimTime AS SwimTime, e.StrokeKey AS StrokeKey,"
    "  e.CourseKey AS CourseKey, e.Distance AS Distance, CASE WHEN e.Age > 0 THEN e.Age ELSE (SELECT"
    "  max(other.Age) FROM Events other WHERE other.SwimmerKey = e.SwimmerKey AND other.MeetKey = e.MeetKey"
    "  AND other.Age > 0) END AS swimAge FROM Events e),"
    " counted AS (SELECT aged.SwimmerKey AS SwimmerKey, aged.SwimTime AS SwimTime, aged.swimAge AS swimAge"
    "  FROM aged JOIN Swimmers ON Swimmers.SwimmerKey = aged.SwimmerKey"
    "  JOIN Strokes ON Strokes.strokeKey = aged.StrokeKey JOIN Clubs ON Clubs.ClubKey = Swimmers.ClubKey"
    "  WHERE aged.StrokeKey = ?1 AND aged.CourseKey = ?2 AND aged.Distance = ?3 AND Swimmers.Sex = ?4"
    "  AND (?5 <= 0 AND ?6 >= 99 OR (CASE WHEN Swimmers.Birthday IS NULL THEN aged.swimAge"
    "  ELSE yy_age(Swimmers.Birthday, ?7) END) BETWEEN ?5 AND ?6)),"
    " best AS (SELECT SwimmerKey, min(SwimTime) AS MinOfSwimTime FROM counted GROUP BY SwimmerKey"
    "  HAVING min(SwimTime) > 0 AND min(SwimTime) < 10000)"
    " SELECT SwimmerKey, Expr1, MinOfSwimTime, ClubCode FROM ("
    "  SELECT best.SwimmerKey AS SwimmerKey, Swimmers.Lastname AS Lastname, Swimmers.Firstname AS Firstname,"
    "  CASE WHEN Swimmers.Birthday IS NULL THEN (SELECT max(swimAge) FROM counted WHERE counted.SwimmerKey ="
    "  best.SwimmerKey AND counted.SwimTime = best.MinOfSwimTime) ELSE yy_age(Swimmers.Birthday, ?7) END AS Expr1,"
    "  best.MinOfSwimTime AS MinOfSwimTime, Clubs.ClubCode AS ClubCode,"
    "  rank() OVER (ORDER BY best.MinOfSwimTime) AS place"
    "  FROM best JOIN Swimmers ON Swimmers.SwimmerKey = best.SwimmerKey"
    "  JOIN Clubs ON Clubs.ClubKey = Swimmers.ClubKey)"
    " WHERE place <= ?8 ORDER BY MinOfSwimTime, Lastname, Firstname, SwimmerKey";

class ZoneChoiceTest : public ReportsTest {
protected:
    ZoneChoiceTest() {
        // Girls 11-12, 0-10, 13-14, the open group, an age no swimmer reaches; boys 11-12.
        const std::vector<std::tuple<const char*, int, int>> events = {{"F", 11, 12}, {"F", 0, 10},  {"F", 13, 14},
                                                                       {"F", 0, 25},  {"F", 40, 50}, {"M", 11, 12}};
        std::ofstream out(m_dir / "zone.mt4", std::ios::binary);
        out << "Kelp 4.0\r\nZone\r\nPool\r\n20130701\r\nYDS\r\nSessions: 0\r\n";
        int number = 0;
        for (const auto& [sex, minAge, maxAge] : events)
            out << ++number << "\r\n"
                << sex << "\r\n"
                << minAge << "\r\n"
                << maxAge << "\r\n50\r\nFree\r\n0\r\n0\r\n0\r\n\r\n";
        out.close();
        m_meet.setDB(m_db);
        m_meet.readMeet((m_dir / "zone.mt4").string());
    }

    std::vector<Row> expected(int position, int depth) {
        const auto& e = *m_meet.getEvent(position);
        return rowsOf(m_db.openRecord(fullChoice, e.getStrokeKey(), m_meet.getCourseKey(), e.Distance(), e.sex(),
                                      e.Minage(), e.Maxage(), m_meet.MeetDate(), depth));
    }

    // Both searches, from the event's swims fastest first and from the swimmers born within the
    // eligible birthdays, must choose the same rows.
    std::vector<Row> chosen(int position, int depth) {
        ZoneEntry fromSwims(m_db, m_meet), fromSwimmers(m_db, m_meet);
        fromSwims.setFewSwimmers(0);
        fromSwimmers.setFewSwimmers(1000000);
        auto rows = rowsOf(fromSwims.chooseSwimmers(*m_meet.getEvent(position), depth));
        EXPECT_EQ(rowsOf(fromSwimmers.chooseSwimmers(*m_meet.getEvent(position), depth)), rows) << "from the swimmers";
        return rows;
    }

    meetfile::Meet m_meet;
    db::Key clubA = club("AAA");
    db::Key spring = meet("Spring Open", day(2013, 1, 5));
    db::Key summer = meet("Summer Champs", day(2013, 6, 1));
};

// Times repeat often, zeros and codes are mixed in, some swimmers have no club or no birthday and
// some swims are long course: every event at every depth chooses exactly the swimmers of the full
// choice.
TEST_F(ZoneChoiceTest, EveryEventAndDepthChoosesTheSwimmersOfTheFullChoice) {
    std::mt19937 random(1997);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const double codes[] = {0, 10000, 20000, 30000};
    for (int s = 0; s < 400; ++s) {
        const db::Key kid = swimmer("K" + std::to_string(s), "Kid" + std::to_string(s % 50), s % 3 ? "F" : "M",
                                    day(1990 + pick(18), 1 + pick(12), 1 + pick(28)), s % 41 == 0 ? 999 : clubA);
        for (int i = 0, n = 1 + pick(5); i < n; ++i) {
            const double time = pick(15) == 0 ? codes[pick(4)] : 28.0 + pick(30) * 0.25;
            swim(kid, pick(2) ? spring : summer, pick(5) ? Free : db::StrokeKey::Back, 50, time, 1 + pick(4) / 3);
        }
    }
    // Swimmers without a birthday, their swims with the age the result file gave, or none.
    for (int s = 0; s < 100; ++s) {
        const db::Key kid = swimmer("U" + std::to_string(s), "Undated" + std::to_string(s % 30), s % 3 ? "F" : "M",
                                    std::nullopt, clubA);
        const int age = 8 + pick(10);
        for (int i = 0, n = 1 + pick(4); i < n; ++i) {
            const double time = pick(15) == 0 ? codes[pick(4)] : 28.0 + pick(30) * 0.25;
            const db::Key key = swim(kid, pick(2) ? spring : summer, Free, 50, time, 1 + pick(4) / 3);
            m_db.execute("UPDATE Events SET Age = ?1 WHERE EventKey = ?2", pick(6) == 0 ? 0 : age + pick(2), key);
        }
    }
    for (int position = 1; position <= m_meet.numEvents(); ++position)
        for (int depth : {1, 3, 5, 25}) {
            const auto want = expected(position, depth);
            const auto got = chosen(position, depth);
            EXPECT_EQ(got, want) << "event " << position << " depth " << depth;
        }
}

TEST_F(ZoneChoiceTest, TiesAtTheLastPlaceZerosAndCodes) {
    auto girl = [&](const std::string& name) { return swimmer("G", name, "F", day(2001, 3, 1), clubA); };
    swim(girl("First"), spring, Free, 50, 29.0);
    const db::Key zeroed = girl("Zeroed"); // fastest real time, but a stored 0 takes her out
    swim(zeroed, spring, Free, 50, 28.0);
    swim(zeroed, summer, Free, 50, 0);
    swim(girl("Second"), spring, Free, 50, 30.0);
    for (const char* name : {"TieA", "TieB", "TieC"})
        swim(girl(name), summer, Free, 50, 31.0);
    swim(girl("Behind"), summer, Free, 50, 31.5);
    swim(girl("NoTime"), summer, Free, 50, 10000);

    // Depth 3: the third place is tied three ways, so five are chosen.
    auto rows = chosen(1, 3);
    EXPECT_EQ(rows, expected(1, 3));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_DOUBLE_EQ(std::get<1>(rows.front()), 29.0);
    EXPECT_DOUBLE_EQ(std::get<1>(rows.back()), 31.0);

    // More places than swimmers: everyone with a real best, never the zero nor the no-time code.
    rows = chosen(1, 25);
    EXPECT_EQ(rows, expected(1, 25));
    EXPECT_EQ(rows.size(), 6u);
    // Nobody eligible: an empty choice.
    EXPECT_TRUE(chosen(5, 5).empty());
}

} // namespace
} // namespace wavelog::reports::test
