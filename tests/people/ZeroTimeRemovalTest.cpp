/*
 * Checks that ZeroTimeRemoval first only counts the swims with a zero time and their splits, then
 * deletes them with their relay legs. In the fixture both zero swims count, the team's relay and
 * the kid's 0, and the team's 50 is the one split. The kid's lead-off survives as a swim with its
 * SplitEventKey set to 0, and the 10000 no-time code is kept.
 */
#include "people/ZeroTimeRemoval.h"

#include "people/PeopleFixture.h"

#include <gtest/gtest.h>

namespace wavelog::people::test {
namespace {

class ZeroTimeRemovalTest : public PeopleTest {
protected:
    db::Key swim(db::Key swimmer, double time, db::Key splitOf = 0) {
        m_db.execute("INSERT INTO Events (StrokeKey, Distance, SwimmerKey, MeetKey, SwimTime, SplitEventKey) "
                     "VALUES (1, 100, ?1, ?2, ?3, ?4)",
                     swimmer, m_meet, time, splitOf);
        return m_db.lastInsertKey();
    }
    std::int64_t count(const std::string& sql) { return db::asInt(m_db.scalar(sql)); }

    // Initialised after the PeopleTest base, so m_db is ready; every swim goes to this one meet.
    db::Key m_meet = [this] {
        m_db.execute("INSERT INTO Meets (MeetName) VALUES ('M')");
        return m_db.lastInsertKey();
    }();
};

TEST_F(ZeroTimeRemovalTest, CountsFirstThenDeletesWithSplitsAndLegs) {
    const auto team = store({.last = "TEAM", .first = ""});
    const auto kid = store({.last = "KID", .first = "A"});
    const auto relay = swim(team, 0);
    m_db.execute("INSERT INTO Relay (EventKey, KidKey, LegNumber) VALUES (?1, ?2, 1)", relay, kid);
    swim(team, 50.00, relay);                     // a split of the relay swim
    const auto leadOff = swim(kid, 25.00, relay); // the kid's own lead-off swim
    const auto kept = swim(kid, 10000);           // no-time code: kept
    swim(kid, 0);

    const auto counted = ZeroTimeRemoval::count(m_db);
    EXPECT_EQ(counted.swims, 2);
    EXPECT_EQ(counted.splits, 1);
    EXPECT_EQ(count("SELECT count(*) FROM Events"), 5); // counting changed nothing

    const auto removed = ZeroTimeRemoval::remove(m_db);
    EXPECT_EQ(removed.swims, 2);
    EXPECT_EQ(removed.splits, 1);
    EXPECT_EQ(count("SELECT count(*) FROM Events"), 2);
    EXPECT_EQ(count("SELECT count(*) FROM Relay"), 0);
    EXPECT_EQ(db::asInt(m_db.scalar("SELECT SplitEventKey FROM Events WHERE EventKey = ?1", leadOff)), 0);
    EXPECT_EQ(count("SELECT count(*) FROM Events WHERE EventKey = " + std::to_string(kept)), 1);
}

} // namespace
} // namespace wavelog::people::test
