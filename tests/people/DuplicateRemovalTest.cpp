/*
 * Tests DuplicateRemoval::remove, which deletes repeated swims of one swimmer and returns how many
 * it deleted. Swims are repeats when they share swimmer, stroke, distance, time to the hundredth
 * and meet date, even across meets and courses. Each swim of a run of equal swims is compared with
 * the run's first stored swim. Deleting a relay repeat moves its splits to the kept swim, and
 * moves its legs too if the kept swim has none.
 */
#include "people/DuplicateRemoval.h"

#include "people/PeopleFixture.h"

#include <gtest/gtest.h>
#include <set>

namespace wavelog::people::test {
namespace {

// Stroke and course keys as the Events rows use them; only equality between them matters here.
constexpr int kFree = 1;
constexpr int kYards = 1;
constexpr int kMetres = 3;

class DuplicateRemovalTest : public PeopleTest {
protected:
    // A meet with std::nullopt as its date is stored undated, which keeps its swims out of
    // removal.
    db::Key meet(std::optional<std::string> date) {
        m_db.execute("INSERT INTO Meets (MeetName, MeetDate, CourseKey) VALUES ('M', ?1, 1)", date);
        return m_db.lastInsertKey();
    }
    // Swims default to the fixture's swimmer; splitOf 0 marks a swim that is not a split of
    // another.
    db::Key swim(db::Key meetKey, double time, int distance = 100, int course = kYards, db::Key swimmer = 0,
                 int stroke = kFree, db::Key splitOf = 0) {
        m_db.execute("INSERT INTO Events (StrokeKey, Distance, CourseKey, SwimmerKey, MeetKey, SwimTime, "
                     "SplitEventKey) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                     stroke, distance, course, swimmer ? swimmer : m_swimmer, meetKey, time, splitOf);
        return m_db.lastInsertKey();
    }
    std::set<db::Key> remaining() {
        std::set<db::Key> keys;
        for (auto rows = m_db.openRecord("SELECT EventKey FROM Events"); !rows.eof(); rows.moveNext())
            keys.insert(static_cast<db::Key>(rows.integer("EventKey")));
        return keys;
    }

    // Members are set up in declaration order after the base fixture opens m_db, so the swimmer
    // exists before m_dupes is built on the same database.
    db::Key m_swimmer = store({.last = "SMITH", .first = "ANN"});
    DuplicateRemoval m_dupes{m_db};
};

// Two meets on one day count as one date, so the second swim there is removed; the swim a day
// later stays.
TEST_F(DuplicateRemovalTest, SameSwimOnOneDateIsKeptOnce) {
    const auto a = swim(meet("2001-05-05"), 100.00);
    swim(meet("2001-05-05"), 100.00); // another meet, same day
    const auto other = swim(meet("2001-05-06"), 100.00);
    EXPECT_EQ(m_dupes.remove(), 1);
    EXPECT_EQ(remaining(), (std::set<db::Key>{a, other}));
}

TEST_F(DuplicateRemovalTest, CourseIsNotCompared) {
    const auto day = meet("2001-05-05");
    swim(day, 28.00, 50, kYards);
    swim(day, 28.00, 50, kMetres);
    EXPECT_EQ(m_dupes.remove(), 1);
    EXPECT_EQ(remaining().size(), 1u);
}

// 59.99f widened to double is not exactly 59.99, yet both round to 5999 hundredths and match, so
// the later one goes. 59.98 is 5998 hundredths and stays.
TEST_F(DuplicateRemovalTest, TimesAreComparedInHundredths) {
    // 59.99 as another tool writes it at single precision, beside the same time stored exactly; and
    // two times a hundredth apart, which stay two swims.
    const auto day = meet("2001-05-05");
    const auto single = swim(day, static_cast<double>(59.99f));
    swim(day, 59.99);
    const auto faster = swim(day, 59.98);
    EXPECT_EQ(m_dupes.remove(), 1);
    EXPECT_EQ(remaining(), (std::set<db::Key>{single, faster}));
}

// First block: the run's first swim is on d1, and b and c are compared with it, not with each
// other, so nothing goes although b and c share a date. Second block: the first swim is on d2, so
// the third swim, also on d2, is removed.
TEST_F(DuplicateRemovalTest, EachSwimOfARunIsComparedWithTheRunsFirst) {
    // Equal swims are taken in the order they were stored.
    const auto d1 = meet("2001-01-01"), d2 = meet("2001-02-02");
    {
        const auto a = swim(d1, 61.00), b = swim(d2, 61.00), c = swim(d2, 61.00);
        EXPECT_EQ(m_dupes.remove(), 0);
        EXPECT_EQ(remaining(), (std::set<db::Key>{a, b, c}));
    }
    m_db.execute("DELETE FROM Events");
    {
        const auto a = swim(d2, 61.00), b = swim(d1, 61.00);
        swim(d2, 61.00);
        EXPECT_EQ(m_dupes.remove(), 1);
        EXPECT_EQ(remaining(), (std::set<db::Key>{a, b}));
    }
}

// Undated meets never produce repeats, a same-day equal swim of another swimmer is not a repeat,
// and a swimmer with no swims causes no error.
TEST_F(DuplicateRemovalTest, SwimsWithoutMeetDateOrOfOtherSwimmersStay) {
    const auto undated = meet(std::nullopt);
    swim(undated, 70.00);
    swim(undated, 70.00);
    const auto other = store({.last = "JONES", .first = "BO"});
    const auto day = meet("2001-05-05");
    swim(day, 70.00);
    swim(day, 70.00, 100, kYards, other);
    store({.last = "NOSWIMS", .first = "X"});
    EXPECT_EQ(m_dupes.remove(), 0);
    EXPECT_EQ(remaining().size(), 4u);
}

// Stroke 6 with a team row as swimmer makes relay swims. The repeat's legs go, because the kept
// relay has its own. Its lead-off leg and split now point at the kept relay, which makes the count
// of 2.
TEST_F(DuplicateRemovalTest, NothingIsLeftPointingAtADeletedSwim) {
    const auto day = meet("2001-05-05");
    const auto team = store({.last = "ABC RELAY", .first = ""});
    const auto leadOffSwimmer = store({.last = "LEAD", .first = "OFF"});
    // The same relay imported twice; the second copy's lead-off leg and split point at it.
    const auto relay = swim(day, 200.00, 200, kYards, team, 6);
    const auto repeat = swim(day, 200.00, 200, kYards, team, 6);
    m_db.execute("INSERT INTO Relay (EventKey, KidKey, LegNumber) VALUES (?1, ?2, 1)", relay, leadOffSwimmer);
    m_db.execute("INSERT INTO Relay (EventKey, KidKey, LegNumber) VALUES (?1, ?2, 1)", repeat, leadOffSwimmer);
    const auto leadOff = swim(day, 25.00, 50, kYards, leadOffSwimmer, kFree, repeat);
    const auto split = swim(day, 95.00, 100, kYards, team, 6, repeat);

    EXPECT_EQ(m_dupes.remove(), 1);
    EXPECT_EQ(remaining(), (std::set<db::Key>{relay, leadOff, split}));
    EXPECT_EQ(db::asInt(m_db.scalar("SELECT count(*) FROM Relay WHERE EventKey = ?1", relay)), 1);
    EXPECT_EQ(db::asInt(m_db.scalar("SELECT count(*) FROM Relay WHERE EventKey = ?1", repeat)), 0);
    EXPECT_EQ(db::asInt(m_db.scalar("SELECT count(*) FROM Events WHERE SplitEventKey = ?1", relay)), 2);

    // A repeat whose kept twin has no legs hands its legs over.
    m_db.execute("DELETE FROM Relay");
    // The kept relay now has no legs, so removing this new repeat moves its one leg onto the kept
    // relay.
    const auto again = swim(day, 200.00, 200, kYards, team, 6);
    m_db.execute("INSERT INTO Relay (EventKey, KidKey, LegNumber) VALUES (?1, ?2, 1)", again, leadOffSwimmer);
    EXPECT_EQ(m_dupes.remove(), 1);
    EXPECT_EQ(db::asInt(m_db.scalar("SELECT count(*) FROM Relay WHERE EventKey = ?1", relay)), 1);
}

} // namespace
} // namespace wavelog::people::test
