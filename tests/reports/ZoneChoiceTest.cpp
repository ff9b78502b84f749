// The zone entry reads each event's swims fastest first to find the slowest best time that can
// still be chosen, and then chooses among the swims up to it. These tests hold the choice to the
// one made over every swim: ties at the last place, swimmers taken out by a stored 0 that comes
// before all real times, events with fewer eligible swimmers than the depth, no-time codes.
#include "db/Codes.h"
#include "import/Meet.h"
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

// The choice over every swim of the event, nothing cut short.
constexpr const char* fullChoice =
    "SELECT SwimmerKey, Expr1, MinOfSwimTime, ClubCode FROM ("
    " SELECT Swimmers.SwimmerKey AS SwimmerKey, Swimmers.Lastname AS Lastname, Swimmers.Firstname AS Firstname,"
    " yy_age(Swimmers.Birthday, ?7) AS Expr1, min(Events.SwimTime) AS MinOfSwimTime, Clubs.ClubCode AS ClubCode,"
    " rank() OVER (ORDER BY min(Events.SwimTime)) AS place"
    " FROM Swimmers JOIN Events ON Events.SwimmerKey = Swimmers.SwimmerKey"
    " JOIN Strokes ON Strokes.strokeKey = Events.StrokeKey JOIN Clubs ON Clubs.ClubKey = Swimmers.ClubKey"
    " GROUP BY Swimmers.SwimmerKey, Swimmers.Firstname, Swimmers.Lastname, Events.StrokeKey, Events.Distance,"
    " Swimmers.Sex, Events.CourseKey, Expr1, Swimmers.Birthday, Swimmers.Initials, Clubs.ClubCode"
    " HAVING Events.StrokeKey = ?1 AND Events.CourseKey = ?2 AND Events.Distance = ?3 AND Swimmers.Sex = ?4"
    " AND Expr1 >= ?5 AND Expr1 <= ?6 AND min(Events.SwimTime) > 0 AND min(Events.SwimTime) < 10000"
    ") WHERE place <= ?8 ORDER BY MinOfSwimTime, Lastname, Firstname, SwimmerKey";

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

    import::Meet m_meet;
    db::Key clubA = club("AAA");
    db::Key spring = meet("Spring Open", day(2013, 1, 5));
    db::Key summer = meet("Summer Champs", day(2013, 6, 1));
};

// Times repeat often, zeros and codes are mixed in, some swimmers have no club and some swims are
// long course: every event at every depth chooses exactly the swimmers of the full choice.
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
    for (int position = 1; position <= m_meet.numEvents(); ++position)
        for (int depth : {1, 3, 5, 25}) {
            const auto want = expected(position, depth);
            EXPECT_EQ(chosen(position, depth), want) << "event " << position << " depth " << depth;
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
