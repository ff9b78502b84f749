/*
 * Checks how the meet list reads, counts, deletes and updates meets on a fresh database per test,
 * and how a typed swim time is read. SetUp seeds two swimmers and two meets. Meet key 1 is
 * "Summer" on 2024-07-01 and key 2 is "Spring" on 2024-03-01, so date order and key order
 * disagree. The `swim` helper inserts a 200-length swim and returns its key, so calls can be
 * nested to make splits and relay legs. The deletion test checks that `count` predicts exactly
 * what `remove` then takes, and that `swimCounts` agrees with it.
 */
#include "db/MeetList.h"

#include "db/DbError.h"
#include "db/DbTestFixture.h"
#include "db/TypedTime.h"

namespace wavelog::test {
namespace {

class MeetListTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // Swimmer keys follow insertion order: 1 is SMITH ANN, 2 is JONES BEA.
        db.execute("INSERT INTO Swimmers (Lastname, Firstname) VALUES ('SMITH', 'ANN'), ('JONES', 'BEA')");
        db.execute("INSERT INTO Meets (MeetName, MeetDate, Location, CourseKey, MeetTypeKey) VALUES "
                   "('Summer', '2024-07-01', 'Pool', 1, 1), ('Spring', '2024-03-01', 'Pool', 1, 1)");
    }
    // A swim of the meet; returns its key.
    db::Key swim(db::Key meet, db::Key swimmer, db::Key stroke = 1, db::Key splitOf = 0) {
        db.execute("INSERT INTO Events (MeetKey, SwimmerKey, StrokeKey, Distance, CourseKey, SwimTime, SplitEventKey) "
                   "VALUES (?1, ?2, ?3, 200, 1, 120.5, ?4)",
                   meet, swimmer, stroke, splitOf);
        // The returned key can be passed back as `splitOf` to hang a split or lead-off on this
        // swim.
        return db.lastInsertKey();
    }
};

// Spring is listed first even though its key is 2, so the list is ordered by date and not by key.
TEST_F(MeetListTest, ListsMeetsByDate) {
    const auto meets = db::MeetList::all(db);
    ASSERT_EQ(meets.size(), 2u);
    EXPECT_EQ(meets[0].meetName, "Spring");
    EXPECT_EQ(meets[1].meetKey, 1);
}

// Traced keys: 1 is the meet-1 relay, 2 its lead-off, 3 the meet-2 relay, 4 a plain meet-1 swim
// and 5 its split. Meet 1 therefore holds four Events rows and two of the three relay legs.
TEST_F(MeetListTest, DeletingAMeetTakesItsSwimsSplitsAndRelayLegsAndNothingElse) {
    // Stroke 6 is the sixth seeded stroke, "Free Relay".
    const db::Key relay = swim(1, 1, 6);
    swim(1, 2, 1, relay); // lead-off leg
    const db::Key other = swim(2, 1, 6);
    // Legs 1 and 2 belong to the meet-1 relay, which is removed. The third leg names the meet-2
    // relay and must survive.
    db.execute("INSERT INTO Relay (EventKey, KidKey, LegNumber) VALUES (?1, 2, 1), (?1, 1, 2), (?2, 1, 1)", relay,
               other);

    // The inner call runs first and makes swim 4. The outer call makes swim 5 as its split.
    swim(1, 1, 1, swim(1, 1)); // a swim with its split

    // The question counts what the deletion then removes, and its swims are those the meets list shows.
    const auto planned = db::MeetList::count(db, 1);
    // Rows without a SplitEventKey (keys 1 and 4) count as swims. The lead-off and the split (keys
    // 2 and 5) count as splits.
    EXPECT_EQ(planned.swims, 2);
    EXPECT_EQ(planned.splits, 2);
    EXPECT_EQ(planned.relayLegs, 2);
    EXPECT_EQ(db::MeetList::swimCounts(db).at(1), planned.swims);
    EXPECT_EQ(planned.goesText(), "2 swims, 2 splits and lead-offs, 2 relay legs, 0 swimmers the import added");
    const auto done = db::MeetList::remove(db, 1);
    EXPECT_EQ(done.swims, 2);
    EXPECT_EQ(done.splits, 2);
    EXPECT_EQ(done.relayLegs, 2);
    // What remains is meet 2, its relay swim (key 3) and that swim's one leg. No swimmer is
    // deleted.
    EXPECT_EQ(count("Meets"), 1);
    EXPECT_EQ(count("Events"), 1);
    EXPECT_EQ(count("Relay"), 1);
    // A meet without swims has no entry at all in the counts, not an entry of zero.
    EXPECT_EQ(db::MeetList::swimCounts(db).count(1), 0u);
    EXPECT_EQ(count("Swimmers"), 2);

    // A meet without swims goes alone; an unknown key changes nothing.
    EXPECT_EQ(db::MeetList::remove(db, 99).swims, 0);
    // Key 99 matches no meet, so nothing is deleted and the Spring meet remains.
    EXPECT_EQ(count("Meets"), 1);
}

// Each case breaks one field of the Spring heading: a 31-character name, a blank name, no date, a
// 51-character location, course 4 (three courses are seeded) and meet type 99. The update must
// throw a DbError whose message begins with that field's label.
TEST_F(MeetListTest, UpdateRefusesWhatTheColumnsCannotHoldNamingTheField) {
    auto meet = db::MeetList::all(db).front();
    struct Case {
        void (*change)(db::MeetHeading&);
        const char* field;
    };
    const Case cases[] = {
        {[](db::MeetHeading& m) { m.meetName = std::string(31, 'x'); }, "Meet name"},
        {[](db::MeetHeading& m) { m.meetName = "  "; }, "Meet name"},
        {[](db::MeetHeading& m) { m.meetDate.reset(); }, "Meet date"},
        {[](db::MeetHeading& m) { m.location = std::string(51, 'x'); }, "Location"},
        {[](db::MeetHeading& m) { m.courseKey = 4; }, "Course"},
        {[](db::MeetHeading& m) { m.meetTypeKey = 99; }, "Meet type"},
    };
    for (const Case& c : cases) {
        // Each case starts from an unchanged copy, so only one field is wrong at a time.
        auto changed = meet;
        c.change(changed);
        try {
            db::MeetList::update(db, changed);
            ADD_FAILURE() << c.field << " was stored";
        } catch (const db::DbError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.field, 0), 0u) << e.what();
        }
    }
    // The stored name shows that no refused update left a partial change.
    EXPECT_EQ(db::MeetList::all(db).front().meetName, "Spring");

    // A valid change to three fields at once must be stored as given.
    meet.meetName = "Spring Open";
    meet.courseKey = 2;
    meet.meetDate = db::Date{2024, 3, 2};
    db::MeetList::update(db, meet);
    const auto stored = db::MeetList::all(db).front();
    EXPECT_EQ(stored.meetName, "Spring Open");
    EXPECT_EQ(stored.courseKey, 2);
    EXPECT_EQ(stored.meetDate, (db::Date{2024, 3, 2}));
}

// In the packed form, minutes sit in front of a two-digit seconds part. "1:05.32" and "105.32"
// both pack to 105.32, and "1959.99" is 19 minutes 59.99 seconds. Seconds of 60 or more are
// refused in either spelling ("175.00", "1:60.00"). So are "59.999", empty text, zero, negatives
// and text with letters.
TEST(TypedTime, ReadsThePackedFormAndRefusesWhatIsNoTime) {
    struct Case {
        const char* typed;
        std::optional<double> packed;
    };
    const Case cases[] = {
        {"105.32", 105.32},       {" 31.25 ", 31.25},        {"1:05.32", 105.32},     {"59.999", std::nullopt},
        {"175.00", std::nullopt}, {"1:60.00", std::nullopt}, {"", std::nullopt},      {"0", std::nullopt},
        {"-31.2", std::nullopt},  {"abc", std::nullopt},     {"31.2x", std::nullopt}, {"1959.99", 1959.99},
    };
    for (const Case& c : cases) {
        const auto time = db::readTypedTime(c.typed);
        EXPECT_EQ(time.packed, c.packed) << c.typed;
        // A problem text is set exactly when no packed value is returned.
        EXPECT_EQ(time.problem.empty(), c.packed.has_value()) << c.typed;
    }
}

} // namespace
} // namespace wavelog::test
