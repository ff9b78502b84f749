// Merging two swimmer rows and taking the merge back: what moves, what is refused, the alias the
// import look-up reads, and an undo that leaves every table as it was.
#include "people/SwimmerMerge.h"

#include "PeopleFixture.h"
#include "db/DbError.h"
#include "people/MergeRecord.h"
#include "people/Swimmers.h"

#include <gtest/gtest.h>
#include <map>

namespace wavelog::people::test {
namespace {

// Fixture for the merge tests: two clubs (BLU, UN), two meets, the kept swimmer with a USS id at
// BLU, the other swimmer at UN holding the nickname, initials, Cbirth and birthday that the kept
// row lacks, and a relay team row at BLU.
class SwimmerMergeTest : public PeopleTest {
protected:
    SwimmerMergeTest() {
        blu = addClub("BLU");
        un = addClub("UN");
        m_db.execute("INSERT INTO Meets (MeetName, MeetDate, CourseKey) VALUES ('Spring', '2020-04-01', 1)");
        m_db.execute("INSERT INTO Meets (MeetName, MeetDate, CourseKey) VALUES ('Summer', '2020-07-01', 1)");
        kept = store({.last = "DUNBY", .first = "CALETTE", .clubKey = blu, .ussId = "030410CALDUNB", .sex = "F"});
        other = store({.last = "Dunby",
                       .first = "Callie",
                       .nick = "Cal",
                       .clubKey = un,
                       .initials = "CXD",
                       .cbirth = 30410,
                       .birthday = "2010-03-04",
                       .sex = "F"});
        // The relay team owns the 200 relay event at meet 2; the other row's 50 at that meet is a
        // split of it, and that split is the lead-off the preview counts.
        relayTeam = store({.last = "BLUE", .first = "RELAY", .clubKey = blu});
        // The other row: a swim with two splits at meet 1, a relay leg and its lead-off at meet 2.
        const db::Key swim = event(other, 1, 100, 0, 62.5);
        // The 50 and the 75 point at the 100 through SplitEventKey, so they count as that swim's
        // two splits.
        event(other, 1, 50, swim, 30.1);
        event(other, 1, 75, swim, 46.0);
        // Stroke 6 is what the fixture uses for the relay event.
        const db::Key relay = event(relayTeam, 2, 200, 0, 150.0, 6);
        event(other, 2, 50, relay, 29.9);
        // This Relay row is the relay leg that has to move to the kept row.
        m_db.execute("INSERT INTO Relay (EventKey, KidKey, LegNumber) VALUES (?1, ?2, 1)", relay, other);
        // A Records row of the other swimmer that the merge must move as well.
        m_db.execute("INSERT INTO Records (SwimmerKey, SwimTime) VALUES (?1, 62.5)", other);
        // The kept row: a swim of its own at meet 2.
        event(kept, 2, 100, 0, 61.0, 2);
    }

    // Inserts one Events row with course and club key fixed at 1 and returns its new EventKey; a
    // splitOf of 0 marks an ordinary swim, any other value makes the row a split of that event.
    db::Key event(db::Key swimmer, db::Key meet, int distance, db::Key splitOf, double time, int stroke = 1) {
        m_db.execute("INSERT INTO Events (StrokeKey, Distance, CourseKey, SwimmerKey, MeetKey, ClubKey, SwimTime, "
                     "SplitEventKey) VALUES (?1, ?2, 1, ?3, ?4, 1, ?5, ?6)",
                     stroke, distance, swimmer, meet, time, splitOf);
        return m_db.lastInsertKey();
    }

    // Runs a count or key query with one bound key and returns the single value as a long.
    long count(const std::string& sql, db::Key key) { return static_cast<long>(db::asInt(m_db.scalar(sql, key))); }

    // Every table of the file, row by row with each value's type, and the key counters.
    std::map<std::string, std::string> dump() {
        // Maps each table name to its whole contents as text, so two dumps can be compared table
        // by table.
        std::map<std::string, std::string> tables;
        for (const auto& table : m_db.tableNames()) {
            std::string text;
            // Sorting by the first two columns makes the text independent of the order rows were
            // written in, so rows that an undo writes back compare equal.
            auto rows = m_db.prepare("SELECT * FROM \"" + table + "\" ORDER BY 1, 2");
            while (rows.step()) {
                for (int c = 0; c < rows.columnCount(); ++c) {
                    const db::Value value = rows.getValue(c);
                    // The variant's index is written beside each value, so NULL, empty text and a
                    // number that reads the same as some text all give different dumps.
                    text += std::to_string(value.index()) + ":" + db::asText(value) + "|";
                }
                text += "\n";
            }
            tables[table] = text;
        }
        return tables;
    }

    // Keys filled in by the constructor; 0 until then.
    db::Key blu = 0, un = 0, kept = 0, other = 0, relayTeam = 0;
};

// The other row has 1 swim (the 100), 2 splits (the 50 and 75) and 1 lead-off (the 50 split of the
// relay). fieldsTaken lists only Birthday, Initials and Nickname, in that order. Merging a row
// into itself, or with a key that has no row (999), throws.
TEST_F(SwimmerMergeTest, PreviewSaysWhatMovesAndWhatIsFilledIn) {
    const MergePreview preview = SwimmerMerge(m_db).preview(kept, other);
    EXPECT_TRUE(preview.refusal.empty()) << preview.refusal;
    EXPECT_EQ(preview.swims, 1);
    EXPECT_EQ(preview.splits, 2);
    EXPECT_EQ(preview.leadOffs, 1);
    EXPECT_EQ(preview.relayLegs, 1);
    EXPECT_EQ(preview.movesText(), "1 swim, 2 splits, 1 lead-off, 1 relay leg");
    EXPECT_EQ(preview.fieldsTaken, (std::vector<std::string>{"Birthday", "Initials", "Nickname"}));
    EXPECT_THROW(SwimmerMerge(m_db).preview(kept, kept), db::DbError);
    EXPECT_THROW(SwimmerMerge(m_db).preview(kept, 999), db::DbError);
}

TEST_F(SwimmerMergeTest, KeptRowTakesEverythingAndTheOtherGoes) {
    SwimmerMerge(m_db).merge(kept, other);
    EXPECT_EQ(count("SELECT count(*) FROM Swimmers WHERE SwimmerKey = ?1", other), 0);
    // 5 is the kept row's own swim plus the other row's 4 events: the swim, its two splits and the
    // lead-off.
    EXPECT_EQ(count("SELECT count(*) FROM Events WHERE SwimmerKey = ?1", kept), 5);
    EXPECT_EQ(count("SELECT count(*) FROM Relay WHERE KidKey = ?1", kept), 1);
    EXPECT_EQ(count("SELECT count(*) FROM Records WHERE SwimmerKey = ?1", kept), 1);
    auto row = m_db.openRecord("SELECT * FROM Swimmers WHERE SwimmerKey = ?1", kept);
    EXPECT_EQ(row.text("USSID"), "030410CALDUNB"); // its own stays
    EXPECT_EQ(row.text("Birthday"), "2010-03-04");
    EXPECT_EQ(row.integer("Cbirth"), 30410);
    EXPECT_EQ(row.text("Initials"), "CXD");
    EXPECT_EQ(row.text("Nickname"), "Cal");
    EXPECT_EQ(row.integer("ClubKey"), blu);

    // The next import of the file that named her "Dunby, Callie" finds the kept swimmer.
    Swimmers swimmers(m_db);
    // After the merge the old name finds the kept row under either club and also under XYZ, a code
    // that is in no table.
    for (const char* club : {"UN", "BLU", "XYZ"}) {
        std::string initials;
        bool found = false;
        auto rows = swimmers.findSwimmer("DUNBY", "CALLIE", club, initials, 0, "", found);
        ASSERT_TRUE(found) << club;
        EXPECT_EQ(rows.integer("SwimmerKey"), kept);
    }
    // Not a namesake of another birthday.
    std::string initials;
    // found starts true, so the false result below shows the call sets it.
    bool found = true;
    // A birthday of 2001-01-01 differs from the merged 2010-03-04, so the alias does not match.
    swimmers.findSwimmer("DUNBY", "CALLIE", "UN", initials, 0, "", found, {.birthday = db::Date{2001, 1, 1}});
    EXPECT_FALSE(found);
}

TEST_F(SwimmerMergeTest, UndoRightAfterTheMergeLeavesEveryTableAsItWas) {
    // Once with the merge tables not there yet, once with them there and holding an earlier merge.
    for (int round = 0; round < 2; ++round) {
        const auto before = dump();
        const db::Key mergeKey = SwimmerMerge(m_db).merge(kept, other);
        EXPECT_NE(dump(), before);
        ASSERT_EQ(MergeRecord::list(m_db).size(), 1u);
        MergeRecord::undo(m_db, mergeKey);
        auto after = dump();
        for (const auto& [table, rows] : before) {
            if (table == "sqlite_sequence")
                continue; // a merge's own key is never given again
            EXPECT_EQ(after[table], rows) << table;
        }
        // An empty string means the table has no rows left after the undo.
        for (const char* table : {"SwimmerMerges", "MergeRows", "MergeSwimmers", "SwimmerAlias"})
            EXPECT_EQ(after[table], "") << table;
        EXPECT_TRUE(MergeRecord::list(m_db).empty());
    }
}

// The first merge cannot be undone while the later merge of the kept row into the third row
// stands. Once the later merge is undone, undoing the first restores only what the merge wrote.
// Initials changed since then stay ABC, Birthday and Nickname taken from the other row go back to
// NULL, the other row's 4 events return, and the swim added after the merge stays with the kept
// row. A merge already undone throws.
TEST_F(SwimmerMergeTest, UndoLaterKeepsWhatChangedSinceAndWaitsForALaterMerge) {
    const db::Key mergeKey = SwimmerMerge(m_db).merge(kept, other);
    m_db.execute("UPDATE Swimmers SET Initials = 'ABC' WHERE SwimmerKey = ?1", kept);
    const db::Key newSwim = event(kept, 1, 200, 0, 140.0);
    const db::Key third = store({.last = "DUNBY", .first = "C", .clubKey = blu});
    const db::Key laterMerge = SwimmerMerge(m_db).merge(third, kept);
    EXPECT_THROW(MergeRecord::undo(m_db, mergeKey), db::DbError);
    EXPECT_EQ(MergeRecord::list(m_db).size(), 2u);
    MergeRecord::undo(m_db, laterMerge);
    MergeRecord::undo(m_db, mergeKey);

    auto row = m_db.openRecord("SELECT * FROM Swimmers WHERE SwimmerKey = ?1", kept);
    EXPECT_EQ(row.text("Initials"), "ABC");
    EXPECT_TRUE(row.isNull("Birthday"));
    EXPECT_TRUE(row.isNull("Nickname"));
    EXPECT_EQ(count("SELECT count(*) FROM Events WHERE SwimmerKey = ?1", other), 4);
    // The count helper returns the single scalar, here the new swim's SwimmerKey.
    EXPECT_EQ(count("SELECT SwimmerKey FROM Events WHERE EventKey = ?1", newSwim), kept);
    EXPECT_THROW(MergeRecord::undo(m_db, mergeKey), db::DbError);
}

// Three rows the code refuses to treat as one person with the other row: a rival who swam the same
// event at the same meet, a boy whose sex differs, and a teammate who swam on the same relay. Each
// gets a refusal in the preview and a throw from merge, and the equal dumps show that nothing was
// written.
TEST_F(SwimmerMergeTest, RefusedForTwoPeople) {
    const db::Key rival = store({.last = "DUNBY", .first = "CALLA", .clubKey = blu, .sex = "F"});
    event(rival, 1, 100, 0, 65.0); // the same 100 Free of Spring as the other row
    const db::Key boy = store({.last = "DUNBY", .first = "CAL", .clubKey = blu, .sex = "M"});
    const db::Key teammate = store({.last = "DUNBY", .first = "CARA", .clubKey = blu});
    // Gives the teammate leg 2 of every event of the relay team, which here is the one relay.
    m_db.execute("INSERT INTO Relay (EventKey, KidKey, LegNumber) SELECT EventKey, ?1, 2 FROM Events WHERE "
                 "SwimmerKey = ?2",
                 teammate, relayTeam);
    const auto before = dump();
    for (db::Key two : {rival, boy, teammate}) {
        EXPECT_FALSE(SwimmerMerge(m_db).preview(two, other).refusal.empty()) << two;
        EXPECT_THROW(SwimmerMerge(m_db).merge(two, other), db::DbError) << two;
    }
    EXPECT_EQ(dump(), before);
}

} // namespace
} // namespace wavelog::people::test
