/*
 * Checks the stores that write to the fixture's database: Meets.findKey finding or adding a meet
 * by name and date, the Meets setters that change the meet last found, Events adding and removing
 * swims and their splits, RELAY recording legs, and the course lookup and the age functions that
 * statements can call. Each test works on the fixture's db session and counts rows with its count
 * helper, so every expectation is read back from the tables themselves.
 */
#include "db/Codes.h"
#include "db/DbError.h"
#include "db/DbTestFixture.h"
#include "db/Events.h"
#include "db/Meets.h"
#include "db/RELAY.h"

#include <gtest/gtest.h>

namespace wavelog::test {
namespace {

using db::Date;

TEST_F(DbTest, FindKeyAddsAMeetOnceAndFindsItAgain) {
    db::Meets meets(db);
    bool isNew = false;
    const std::string longName(40, 'N');
    // The name has 40 letters, but only the first 30 are stored, as the MeetName check below
    // shows.
    const db::Key first = meets.findKey(longName, "Pool", Date{2010, 6, 15}, 1, isNew, 1);
    EXPECT_TRUE(isNew);
    EXPECT_EQ(db.openRecord("SELECT MeetName FROM Meets").text("MeetName"), std::string(30, 'N'));

    // The same name and date find the first meet even with another location and another fourth
    // argument; the stored location stays "Pool".
    EXPECT_EQ(meets.findKey(longName, "Elsewhere", Date{2010, 6, 15}, 2, isNew, 1), first);
    EXPECT_FALSE(isNew);
    EXPECT_EQ(db.openRecord("SELECT Location FROM Meets").text("Location"), "Pool");

    // Lower-case letters match the stored upper-case name, so the match ignores letter case.
    EXPECT_EQ(meets.findKey(std::string(40, 'n'), "", Date{2010, 6, 15}, 1, isNew, 1), first) << "case-free";
    // A date one day later makes a second meet, so the date is part of what identifies a meet.
    EXPECT_NE(meets.findKey(longName, "", Date{2010, 6, 16}, 1, isNew, 1), first);
    EXPECT_TRUE(isNew);
    EXPECT_EQ(count("Meets"), 2);
}

// findKey joins a transaction the caller already began instead of committing on its own, so
// rolling back the caller's transaction also removes the new meet.
TEST_F(DbTest, FindKeyNestsInsideTheCallersTransaction) {
    db::Meets meets(db);
    bool isNew = false;
    db.BeginTrans();
    meets.findKey("Spring Open", "Pool", Date{2011, 4, 1}, 1, isNew, 1);
    db.RollBack();
    EXPECT_EQ(count("Meets"), 0);
}

TEST_F(DbTest, HeldMeetEditsAreStoredAndCheckedForSize) {
    db::Meets meets(db);
    bool isNew = false;
    const db::Key key = meets.findKey("Open", "", Date{2011, 4, 1}, 1, isNew, 1);
    // The setters take no key; they change the meet findKey returned last, here the row with the
    // key read back below.
    meets.setLocation("Aquatic Centre");
    meets.setCourse(db::CourseKey::LCM);
    meets.setDescription("Spring Open");
    auto row = db.openRecord("SELECT * FROM Meets WHERE MeetKey = ?1", key);
    EXPECT_EQ(row.text("Location"), "Aquatic Centre");
    EXPECT_EQ(row.integer("CourseKey"), db::CourseKey::LCM);
    // setDescription writes MeetName, and MeetDate is left as findKey stored it.
    EXPECT_EQ(row.text("MeetName"), "Spring Open");
    EXPECT_EQ(row.date("MeetDate"), (Date{2011, 4, 1}));
    // A 51-character location is refused with DbError instead of being cut short.
    EXPECT_THROW(meets.setLocation(std::string(51, 'x')), db::DbError);
}

TEST_F(DbTest, SwimsSplitsAndRelayLegs) {
    db::Meets meets(db);
    bool isNew = false;
    const db::Key meet = meets.findKey("Open", "", Date{2011, 4, 1}, 1, isNew, 1);
    db.execute("INSERT INTO Swimmers (Lastname) VALUES ('S')");
    const db::Key swimmer = db.lastInsertKey();

    db::Events events(db);
    db::SwimRow swim;
    swim.meetKey = meet;
    swim.swimmerKey = swimmer;
    swim.swimTime = 105.3249;
    swim.age = 12;
    const db::Key swimKey = events.add(swim);
    db::SwimRow split = swim;
    split.swimTime = 30.1;
    split.splitEventKey = swimKey;
    events.add(split);
    // 105.3249 is stored as 105.32, with two decimal places kept.
    EXPECT_DOUBLE_EQ(db::asReal(db.scalar("SELECT SwimTime FROM Events WHERE EventKey = ?1", swimKey)), 105.32);

    events.removeEvent(swimKey);
    // Removing a key with no row (9999) throws nothing.
    events.removeEvent(9999);
    // The split points to the removed swim through splitEventKey, yet removing the swim does not
    // remove it.
    EXPECT_EQ(count("Events"), 1) << "the split stays";

    db::RELAY relay(db);
    for (int leg = 1; leg <= 3; ++leg)
        relay.addSwimmer(swimKey, swimmer, leg);
    auto legs = db.openRecord("SELECT LegNumber FROM Relay WHERE EventKey = ?1 ORDER BY RelayKey", swimKey);
    // Three calls add three Relay rows for the one swim, one for each leg number given.
    ASSERT_EQ(legs.count(), 3u);
    for (int leg = 1; leg <= 3; ++leg, legs.moveNext())
        EXPECT_EQ(legs.integer("LegNumber"), leg);

    db::SwimRow orphan = swim;
    orphan.meetKey = 999;
    // A meet key with no Meets row is refused with DbError.
    EXPECT_THROW(events.add(orphan), db::DbError);
}

// Events keeps its insert prepared between rows: a refused row must not spoil it, and rows added
// after the session moved to another file must land in that file.
TEST_F(DbTest, SwimsGoToTheFileOpenNowAfterARefusal) {
    // Each call adds a meet and a swimmer to whichever file is open at that moment and returns a
    // swim row naming them. In a fresh file findKey adds the meet again.
    const auto addMeetAndSwimmer = [this] {
        db::Meets meets(db);
        bool isNew = false;
        db::SwimRow swim;
        swim.meetKey = meets.findKey("Open", "", Date{2011, 4, 1}, 1, isNew, 1);
        db.execute("INSERT INTO Swimmers (Lastname) VALUES ('S')");
        swim.swimmerKey = db.lastInsertKey();
        swim.swimTime = 60.5;
        return swim;
    };
    db::Events events(db);
    const db::SwimRow swim = addMeetAndSwimmer();
    db::SwimRow orphan = swim;
    orphan.swimmerKey = 999;
    // The refused row comes before any good one; the add that follows must still succeed on the
    // same Events object.
    EXPECT_THROW(events.add(orphan), db::DbError);
    events.add(swim);
    EXPECT_EQ(count("Events"), 1);

    const std::string firstFile = db.getPath();
    // createDB moves the same session to a new, empty file, and createAll builds its tables before
    // any rows are added.
    db.createDB((dir / "second").string());
    db::Schema::createAll(db);
    events.add(addMeetAndSwimmer());
    events.add(addMeetAndSwimmer());
    EXPECT_EQ(count("Events"), 2) << "the rows went to the file open now";
    ASSERT_TRUE(db.openDB(firstFile));
    EXPECT_EQ(count("Events"), 1) << "the first file kept its one row";
}

TEST_F(DbTest, CourseLookupIsExactAndAgesAreCallableFromStatements) {
    db::course courses(db);
    // The lookup is exact: "LCM" gives key 2, and "lcm" gives 0.
    EXPECT_EQ(courses.findKey("LCM"), 2);
    EXPECT_EQ(courses.findKey("lcm"), 0);
    // Born 2000-06-15, the age on 2010-06-17 is 10. On 2010-06-14, one day before the birthday,
    // calc_age gives 9.
    EXPECT_EQ(db::asInt(db.scalar("SELECT yy_age(?1, ?2)", Date{2000, 6, 15}, Date{2010, 6, 17})), 10);
    EXPECT_EQ(db::asInt(db.scalar("SELECT calc_age(?1, ?2)", Date{2000, 6, 15}, Date{2010, 6, 14})), 9);
    // A NULL birth date gives a NULL age rather than an error.
    EXPECT_TRUE(db::isNull(db.scalar("SELECT yy_age(NULL, ?1)", Date{2010, 6, 17})));
    EXPECT_EQ(db::MeetType(db).names().front(), "Local");
}

} // namespace
} // namespace wavelog::test
