/*
 * Checks the database that `Schema::createAll` builds, on the DbTest fixture's fresh file. It
 * covers every table and its seed rows, column defaults, text-size limits, type and range checks,
 * relations between swims and what they name, never-reused keys, and case-free comparison with its
 * index. It also covers nested transactions, all-or-nothing scripts, `createDB` over an existing
 * file, and `createRelations` rebuilding a relation-free Events table without losing its rows.
 */
#include "db/Schema.h"

#include "db/DbError.h"
#include "db/DbTestFixture.h"
#include "db/dBase.h"
#include "db/version.h"

#include <gtest/gtest.h>

namespace wavelog::test {
namespace {

using db::DbError;

// Each seed table must list its rows in key order, with keys running 1, 2, 3 and so on.
TEST_F(DbTest, NewDatabaseHoldsEveryTableWithItsSeedRowsInKeyOrder) {
    for (const auto& table : db::Schema::tableOrder())
        EXPECT_TRUE(db.tableExists(table)) << table;

    struct Seed {
        const char* table;
        const char* key;
        const char* name;
        std::vector<std::string> rows;
    };
    const std::vector<Seed> seeds = {
        {"Course", "Coursekey", "courseName", {"YDS", "LCM", "SCM"}},
        {"Strokes",
         "strokeKey",
         "strokeName",
         {"Free", "Back", "Breast", "Fly", "IM", "Free Relay", "Medley Relay", "Diving"}},
        {"SwimType", "SwimTypeKey", "TypeName", {"Prelim", "Final", "Timed Final", "SwimOff", "Time Trial", "Relay"}},
        {"MeetType", "MeetTypeKey", "MeetTypeName", {"Local", "High School", "YMCA", "Regional", "Out of District"}},
        {"RecordType", "RecordTypekey", "RecordTypeName", {"State", "Resident"}},
        {"RegisterStatus", "RegisterKey", "RegStatusType", {"Registered", "Retired", "Unmatched", "Deleted"}},
        {"Version", "vkey", "Vernum", {"1.2"}},
    };
    for (const auto& seed : seeds) {
        auto rows = db.openRecord(std::string("SELECT ") + seed.key + ", " + seed.name + " FROM " + seed.table +
                                  " ORDER BY " + seed.key);
        // A count mismatch stops the table's checks before the loop would read past the rows.
        ASSERT_EQ(rows.count(), seed.rows.size()) << seed.table;
        for (std::size_t i = 0; i < seed.rows.size(); ++i, rows.moveNext()) {
            EXPECT_EQ(rows.integer(seed.key), static_cast<std::int64_t>(i + 1)) << seed.table;
            EXPECT_EQ(rows.text(seed.name), seed.rows[i]) << seed.table;
        }
    }
    // Data tables start empty.
    for (const char* empty : {"Clubs", "Swimmers", "Meets", "Relay", "Events", "Records", "MeetEvents"})
        EXPECT_EQ(count(empty), 0) << empty;
    EXPECT_TRUE(db::Schema::hasRelation(db, "Meets"));
    EXPECT_TRUE(db::Schema::hasRelation(db, "Swimmers"));
}

// A swimmer inserted with only a last name gets Active 1 and RegStatus 1, and no club.
TEST_F(DbTest, ColumnsHaveTheirDefaults) {
    db.execute("INSERT INTO Swimmers (Lastname) VALUES ('SMITH')");
    auto row = db.openRecord("SELECT Active, RegStatus, ClubKey FROM Swimmers");
    EXPECT_EQ(row.integer("Active"), 1);
    EXPECT_EQ(row.integer("RegStatus"), 1);
    EXPECT_TRUE(row.isNull("ClubKey"));
}

// Each column accepts exactly its size in characters and the empty text, and refuses one more
// character. `textSize` reports the same limit.
TEST_F(DbTest, TextLongerThanItsColumnIsRefusedAndTheEmptyTextAccepted) {
    struct Case {
        const char* table;
        const char* column;
        int size;
    };
    for (const Case& c : {Case{"Clubs", "ClubCode", 6}, Case{"Clubs", "ClubState", 2}, Case{"Swimmers", "Name", 30},
                          Case{"Swimmers", "Initials", 3}, Case{"Meets", "MeetName", 30}, Case{"Meets", "Location", 50},
                          Case{"Version", "Vernum", 10}}) {
        const std::string insert = std::string("INSERT INTO ") + c.table + " (" + c.column + ") VALUES (?1)";
        EXPECT_NO_THROW(db.execute(insert, std::string(c.size, 'A'))) << c.column;
        EXPECT_NO_THROW(db.execute(insert, "")) << c.column;
        EXPECT_THROW(db.execute(insert, std::string(c.size + 1, 'A')), DbError) << c.column;
        EXPECT_EQ(db::Schema::textSize(c.table, c.column), c.size);
    }
    // Sizes count characters, not bytes: six accented letters fit a six-character code.
    EXPECT_NO_THROW(db.execute("INSERT INTO Clubs (ClubCode) VALUES (?1)", "ÉÉÉÉÉÉ"));
}

// A day-first date, an Age outside -32768 to 32767 and a text SwimTime are refused. A `db::Date`
// bound as a parameter is accepted.
TEST_F(DbTest, NumbersAndDatesOfTheWrongShapeAreRefused) {
    db.execute("INSERT INTO Meets (MeetName) VALUES ('M')");
    db.execute("INSERT INTO Swimmers (Lastname) VALUES ('S')");
    EXPECT_THROW(db.execute("INSERT INTO Meets (MeetDate) VALUES ('15/06/2010')"), DbError);
    EXPECT_THROW(db.execute("INSERT INTO Events (MeetKey, SwimmerKey, Age) VALUES (1, 1, 40000)"), DbError);
    EXPECT_THROW(db.execute("INSERT INTO Events (MeetKey, SwimmerKey, SwimTime) VALUES (1, 1, 'fast')"), DbError);
    EXPECT_NO_THROW(db.execute("INSERT INTO Events (MeetKey, SwimmerKey, SwimTime, Age) VALUES (1, 1, 65, 12)"));
    EXPECT_NO_THROW(db.execute("INSERT INTO Meets (MeetDate) VALUES (?1)", db::Date{2010, 6, 15}));
}

// A swim naming an unknown meet or swimmer is refused. So is deleting a meet or swimmer that a
// swim names.
TEST_F(DbTest, RelationsRefuseOrphanSwimsAndDeletingWhatSwimsName) {
    db.execute("INSERT INTO Meets (MeetName) VALUES ('M')");
    db.execute("INSERT INTO Swimmers (Lastname) VALUES ('S')");
    EXPECT_THROW(db.execute("INSERT INTO Events (MeetKey, SwimmerKey) VALUES (99, 1)"), DbError);
    EXPECT_THROW(db.execute("INSERT INTO Events (MeetKey, SwimmerKey) VALUES (1, 99)"), DbError);
    db.execute("INSERT INTO Events (MeetKey, SwimmerKey) VALUES (1, 1)");
    EXPECT_THROW(db.execute("DELETE FROM Meets WHERE MeetKey = 1"), DbError);
    EXPECT_THROW(db.execute("DELETE FROM Swimmers WHERE SwimmerKey = 1"), DbError);
    EXPECT_EQ(count("Meets"), 1);
}

TEST_F(DbTest, KeysCountFromOneAndAreNeverReused) {
    for (int i = 0; i < 3; ++i)
        db.execute("INSERT INTO Clubs (ClubCode) VALUES (?1)", "C" + std::to_string(i));
    db.execute("DELETE FROM Clubs WHERE ClubKey = 3");
    db.execute("INSERT INTO Clubs (ClubCode) VALUES ('D')");
    // Deleting key 3 does not free it: the next club gets key 4.
    EXPECT_EQ(db.lastInsertKey(), 4);
}

// Comparison ignores case for accented letters too, but not the accent itself, so "JOSE" finds
// nothing.
TEST_F(DbTest, TextComparesWithoutRegardToCaseAccentedLettersToo) {
    db.execute("INSERT INTO Swimmers (Lastname) VALUES (?1)", "JOSÉ");
    db.execute("INSERT INTO Swimmers (Lastname) VALUES (?1)", "Ærø");
    db.execute("INSERT INTO Swimmers (Lastname) VALUES (?1)", "ŠIMEK");
    for (const char* probe : {"josé", "José", "JOSÉ", "æRØ", "šimek"})
        EXPECT_EQ(db.openRecord("SELECT SwimmerKey FROM Swimmers WHERE Lastname = ?1", probe).count(), 1u) << probe;
    EXPECT_EQ(db.openRecord("SELECT SwimmerKey FROM Swimmers WHERE Lastname = ?1", "JOSE").count(), 0u);

    // The look-up by last name is an index search under the same rule.
    auto plan = db.openRecord("EXPLAIN QUERY PLAN SELECT SwimmerKey FROM Swimmers WHERE Lastname = ?1", "x");
    // A plan that starts with "SEARCH Swimmers USING" shows that the last-name look-up uses an
    // index under the case-free rule.
    EXPECT_EQ(plan.text("detail").rfind("SEARCH Swimmers USING", 0), 0u) << plan.text("detail");

    auto sorted = db.openRecord("SELECT Lastname FROM Swimmers ORDER BY Lastname");
    EXPECT_EQ(sorted.text("Lastname"), "JOSÉ");
}

// An inner commit is visible at once, but the outer rollback undoes it. An inner rollback undoes
// only the inner work, and the outer commit keeps the rest.
TEST_F(DbTest, InnerCommitIsUndoneByTheOuterRollBack) {
    db.BeginTrans();
    db.execute("INSERT INTO Clubs (ClubCode) VALUES ('OUT')");
    db.BeginTrans();
    db.execute("INSERT INTO Clubs (ClubCode) VALUES ('IN')");
    db.Commit();
    EXPECT_EQ(count("Clubs"), 2);
    db.RollBack();
    EXPECT_EQ(count("Clubs"), 0);

    db.BeginTrans();
    db.execute("INSERT INTO Clubs (ClubCode) VALUES ('KEEP')");
    db.BeginTrans();
    db.execute("INSERT INTO Clubs (ClubCode) VALUES ('DROP')");
    db.RollBack();
    db.Commit();
    auto rows = db.openRecord("SELECT ClubCode FROM Clubs");
    ASSERT_EQ(rows.count(), 1u);
    EXPECT_EQ(rows.text("ClubCode"), "KEEP");
}

// The second insert exceeds the six-character code, and the first insert is undone with it.
TEST_F(DbTest, AFailingStatementBatchLeavesNoPartialChange) {
    EXPECT_THROW(db.executeScript("INSERT INTO Clubs (ClubCode) VALUES ('A'); INSERT INTO Clubs (ClubCode) VALUES "
                                  "('TOOLONGCODE')"),
                 DbError);
    EXPECT_EQ(count("Clubs"), 0);
}

// `createDB` on an existing name replaces the file with an empty one that has no tables, because
// `createAll` is not run again.
TEST_F(DbTest, CreateOverAnExistingFileReplacesIt) {
    db.execute("INSERT INTO Clubs (ClubCode) VALUES ('A')");
    const std::string base = (dir / "results").string();
    db.createDB(base);
    EXPECT_EQ(db.getPath(), base + ".mdb");
    EXPECT_TRUE(db.tableNames().empty());
}

// `createRelations` refuses while a swim names the unknown meet 7, leaving Events and its two rows
// as they were. Once that row is gone, it rebuilds Events with relations and keeps the remaining
// row.
TEST_F(DbTest, CreatingTheRelationsRebuildsEventsWithItsRowsOrRefusesOrphans) {
    // A database whose Events has no relations, as older files may be.
    db.execute("INSERT INTO Meets (MeetName) VALUES ('M')");
    db.execute("INSERT INTO Swimmers (Lastname) VALUES ('S')");
    db.executeScript(
        "DROP TABLE Events; CREATE TABLE Events (EventKey INTEGER PRIMARY KEY AUTOINCREMENT, StrokeKey "
        "INTEGER, Distance INTEGER, CourseKey INTEGER, SwimmerKey INTEGER, MeetKey INTEGER, ClubKey INTEGER, "
        "SwimTime REAL, Attached INTEGER, Age INTEGER, SwimType INTEGER, SplitEventKey INTEGER, LegalSwim "
        "INTEGER, EventNumber INTEGER, Heat INTEGER, Lane INTEGER)");
    db.execute("INSERT INTO Events (MeetKey, SwimmerKey, SwimTime) VALUES (1, 1, 65.5)");
    db.execute("INSERT INTO Events (MeetKey, SwimmerKey, SwimTime) VALUES (7, 1, 70.0)");
    ASSERT_FALSE(db::Schema::hasRelation(db, "Meets"));

    EXPECT_THROW(db::Schema::createRelations(db), DbError);
    EXPECT_EQ(count("Events"), 2);
    EXPECT_FALSE(db::Schema::hasRelation(db, "Meets"));

    db.execute("DELETE FROM Events WHERE MeetKey = 7");
    db::Schema::createRelations(db);
    EXPECT_TRUE(db::Schema::hasRelation(db, "Meets"));
    EXPECT_TRUE(db::Schema::hasRelation(db, "Swimmers"));
    EXPECT_EQ(db::asReal(db.scalar("SELECT SwimTime FROM Events WHERE MeetKey = 1")), 65.5);
    EXPECT_THROW(db.execute("INSERT INTO Events (MeetKey, SwimmerKey) VALUES (9, 1)"), DbError);
}

} // namespace
} // namespace wavelog::test
