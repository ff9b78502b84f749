/*
 * Checks how `dBase::openDB` treats missing, foreign, older, newer and damaged files.
 * `makeDatabase` builds a complete current database and returns its path. `makeVersion11` takes
 * such a database back to the 1.1 shape by dropping parts of it. `refusal` opens a file in a
 * throwaway dBase and returns the DbError message, or empty text if the open succeeded. A refused
 * file must be byte-identical afterwards, must leave no journal behind, and must not close a
 * database the same dBase already had open.
 */
#include "db/DbError.h"
#include "db/Schema.h"
#include "db/dBase.h"
#include "db/version.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace wavelog::test {
namespace {

// `getPath` returns the name `createDB` actually used, which includes the ".mdb" it adds.
std::string makeDatabase(const TempDir& dir, const std::string& name) {
    db::dBase db;
    db.createDB((dir / name).string());
    db::Schema::createAll(db);
    return db.getPath();
}

// A database as version 1.1 left it: no Version table, Events without Age, one swim stored.
std::string makeVersion11(const TempDir& dir, bool withAge) {
    // The 1.1 shape is reached by removal from a current database: the Version table always, and
    // the Age column unless `withAge` is set.
    const std::string path = makeDatabase(dir, "old");
    db::dBase db;
    EXPECT_TRUE(db.openDB(path));
    db.execute("INSERT INTO Meets (MeetName) VALUES ('M')");
    db.execute("INSERT INTO Swimmers (Lastname) VALUES ('S')");
    // This one swim lets the upgrade tests check that existing rows survive.
    db.execute("INSERT INTO Events (MeetKey, SwimmerKey, SwimTime) VALUES (1, 1, 61.0)");
    db.executeScript("DROP TABLE Version");
    if (!withAge)
        db.executeScript("ALTER TABLE Events DROP COLUMN Age");
    return path;
}

// A missing file makes `openDB` return false instead of throwing, and the database opened before
// stays open.
TEST(OpenDatabase, MissingFileChangesNothing) {
    TempDir dir;
    db::dBase db;
    const std::string path = makeDatabase(dir, "a");
    ASSERT_TRUE(db.openDB(path));
    EXPECT_FALSE(db.openDB((dir / "none.mdb").string()));
    EXPECT_TRUE(db.opened());
    EXPECT_EQ(db.getPath(), path);
}

// Four unreadable files are tried: a SQLite file with someone else's table, a 64-byte file with
// the text "Standard Jet DB" at offset 4, a text file and an empty file.
TEST(OpenDatabase, ForeignFilesAreRefusedNamingTheFileAndLeftUntouched) {
    TempDir dir;
    std::string sqliteNotOurs;
    {
        // A valid SQLite file of some other program.
        db::dBase other;
        other.createDB((dir / "other").string());
        other.executeScript("CREATE TABLE Things (x)");
        sqliteNotOurs = other.getPath();
    }
    std::string jet(64, '\0');
    jet.replace(4, 15, "Standard Jet DB");
    struct Case {
        std::string name;
        std::string bytes;
    };
    const std::vector<Case> cases = {{"jet.mdb", jet}, {"text.mdb", "Results\r\nSmith, John\r\n"}, {"empty.mdb", ""}};
    for (const auto& c : cases)
        writeFile(dir / c.name, c.bytes);

    const std::string good = makeDatabase(dir, "good");
    for (const auto& file :
         {(dir / "jet.mdb").string(), (dir / "text.mdb").string(), (dir / "empty.mdb").string(), sqliteNotOurs}) {
        // The file is read before the attempt so it can be compared byte for byte afterwards.
        const std::string before = readFile(file);
        db::dBase db;
        // A good database is opened first, so the test can check that the failed open does not
        // close it.
        ASSERT_TRUE(db.openDB(good));
        try {
            db.openDB(file);
            ADD_FAILURE() << file << " was accepted";
        } catch (const db::DbError& e) {
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        }
        EXPECT_EQ(readFile(file), before) << file;
        EXPECT_EQ(db.getPath(), good) << "the database open before stays open";
        EXPECT_TRUE(db.opened());
    }
    // Opened on a dBase with nothing open, the refusal of the Jet-like file mentions "Jet".
    db::dBase probe;
    try {
        probe.openDB((dir / "jet.mdb").string());
    } catch (const db::DbError& e) {
        EXPECT_NE(std::string(e.what()).find("Jet"), std::string::npos) << e.what();
    }
}

// The first open adds the Version table and the Age column and reports version 1.2. The old swim
// keeps its time, and its Age stays NULL.
TEST(OpenDatabase, Version11IsUpgradedOnceAndKeepsItsRows) {
    TempDir dir;
    const std::string path = makeVersion11(dir, false);
    {
        db::dBase db;
        ASSERT_TRUE(db.openDB(path));
        EXPECT_TRUE(db.tableExists("Version"));
        EXPECT_TRUE(db.columnExists("Events", "Age"));
        EXPECT_EQ(db::version(db).getVersion(), "1.2");
        EXPECT_EQ(db::asReal(db.scalar("SELECT SwimTime FROM Events")), 61.0);
        EXPECT_TRUE(db::isNull(db.scalar("SELECT Age FROM Events"))) << "Age stays empty until computed";
    }
    db::dBase again;
    ASSERT_TRUE(again.openDB(path));
    // A single version row shows that the second open neither upgraded nor seeded again.
    EXPECT_EQ(db::asInt(again.scalar("SELECT count(*) FROM Version")), 1);
}

// With Age already present, only the Version table is missing, and the file still reaches 1.2.
TEST(OpenDatabase, Version11WithAgeGetsOnlyTheVersionTable) {
    TempDir dir;
    const std::string path = makeVersion11(dir, true);
    db::dBase db;
    ASSERT_TRUE(db.openDB(path));
    EXPECT_EQ(db::version(db).getVersion(), "1.2");
    EXPECT_TRUE(db.columnExists("Events", "Age"));
}

// Reopening adds back the dropped index. The query plan's detail text names it, which shows it
// exists and is used.
TEST(OpenDatabase, LookUpIndexesMissingFromAnOlderFileAreAdded) {
    TempDir dir;
    const std::string path = makeDatabase(dir, "older");
    {
        db::dBase db;
        ASSERT_TRUE(db.openDB(path));
        db.executeScript("DROP INDEX Swimmers_USSID");
    }
    db::dBase db;
    ASSERT_TRUE(db.openDB(path));
    auto plan = db.openRecord("EXPLAIN QUERY PLAN SELECT SwimmerKey FROM Swimmers WHERE USSID = ?1", "x");
    EXPECT_NE(plan.text("detail").find("Swimmers_USSID"), std::string::npos) << plan.text("detail");
}

// An open does not rewrite the version of a current file, so a marked version survives reopening.
TEST(OpenDatabase, ANewDatabaseReopensWithoutUpgrade) {
    TempDir dir;
    const std::string path = makeDatabase(dir, "new");
    {
        db::dBase db;
        ASSERT_TRUE(db.openDB(path));
        db::version(db).setVersion("1.2-marked");
    }
    db::dBase db;
    ASSERT_TRUE(db.openDB(path));
    EXPECT_EQ(db::version(db).getVersion(), "1.2-marked");
}

// Opens the file and returns the refusal's message (empty: it was opened).
std::string refusal(const std::string& path, db::SchemaUpgrade upgrade = db::SchemaUpgrade::Allowed) {
    db::dBase db;
    try {
        db.openDB(path, upgrade);
    } catch (const db::DbError& e) {
        // A refused open leaves this dBase with no database open.
        EXPECT_FALSE(db.opened());
        return e.what();
    }
    return {};
}

// Each file is refused under both upgrade modes. The message must start with the path and a colon
// and must contain the reason. The file must stay unchanged and no "-journal" file may appear.
TEST(OpenDatabase, FilesThatAreNotWavelogsOrNewerAreRefusedBeforeAnythingIsWritten) {
    TempDir dir;
    struct Case {
        std::string name;
        std::string sql; // run on a new, complete database
        std::string why;
    };
    const std::vector<Case> cases = {
        {"foreign", "", "not a Wavelog results database: its Clubs table has no ClubKey column"},
        {"no-column", "ALTER TABLE Swimmers DROP COLUMN RegYear", "its Swimmers table has no RegYear column"},
        {"no-row", "DELETE FROM Version", "its Version table holds no version row"},
        {"newer", "UPDATE Version SET Vernum = '9.9'", "made by a newer Wavelog (schema version 9.9)"},
        {"newer-minor", "UPDATE Version SET Vernum = '1.10'", "made by a newer Wavelog (schema version 1.10)"},
    };
    for (const auto& c : cases) {
        std::string path;
        // This file has four of the program's table names, but the Clubs table lacks the ClubKey
        // column.
        if (c.name == "foreign") {
            // Another program's file that happens to have four tables of our names.
            db::dBase other;
            other.createDB((dir / c.name).string());
            other.executeScript("CREATE TABLE Clubs (Id); CREATE TABLE Swimmers (Id); CREATE TABLE Meets (Id); "
                                "CREATE TABLE Events (Id)");
            path = other.getPath();
        } else {
            path = makeDatabase(dir, c.name);
            db::dBase db;
            ASSERT_TRUE(db.openDB(path));
            db.executeScript(c.sql);
        }
        const std::string before = readFile(path);
        // Whether an upgrade is allowed makes no difference to these refusals.
        for (const auto upgrade : {db::SchemaUpgrade::Allowed, db::SchemaUpgrade::Refused}) {
            const std::string message = refusal(path, upgrade);
            EXPECT_EQ(message.rfind(path + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
        EXPECT_EQ(readFile(path), before) << c.name;
        EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
    }
}

// Extra tables and columns are accepted whether or not an upgrade is allowed.
TEST(OpenDatabase, TablesAndColumnsBeyondTheSchemaAreWelcome) {
    TempDir dir;
    const std::string path = makeDatabase(dir, "more");
    {
        db::dBase db;
        ASSERT_TRUE(db.openDB(path));
        db.executeScript("CREATE TABLE SwimmerMerges (MergeKey INTEGER PRIMARY KEY, Kept INTEGER, Gone INTEGER); "
                         "ALTER TABLE Swimmers ADD COLUMN MergedInto INTEGER");
    }
    EXPECT_EQ(refusal(path, db::SchemaUpgrade::Refused), "");
    EXPECT_EQ(refusal(path), "");
}

// With upgrades refused, a 1.1 file is refused, the message names its version, and the file is
// left as it was. A default open then upgrades it, after which even a refused-upgrade open
// succeeds.
TEST(OpenDatabase, AnOlderFileIsUpgradedOnlyWhenAllowedAndOtherwiseLeftAsItWas) {
    TempDir dir;
    const std::string path = makeVersion11(dir, false);
    const std::string before = readFile(path);
    const std::string message = refusal(path, db::SchemaUpgrade::Refused);
    EXPECT_EQ(message.rfind(path + ": a database of an older Wavelog (schema version 1.1)", 0), 0u) << message;
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(refusal(path), "");
    EXPECT_EQ(refusal(path, db::SchemaUpgrade::Refused), "") << "upgraded now";
}

TEST(OpenDatabase, AnUpgradeThatFailsHalfwayLeavesTheFileAsItWas) {
    TempDir dir;
    const std::string path = makeDatabase(dir, "old");
    {
        // A 1.1 file with a table of another program under the name of a look-up index it lacks:
        // the upgrade makes the Version table and the Age column, then cannot make that index.
        db::dBase db;
        ASSERT_TRUE(db.openDB(path));
        db.executeScript("DROP INDEX Swimmers_USSID; CREATE TABLE Swimmers_USSID (x); DROP TABLE Version; "
                         "ALTER TABLE Events DROP COLUMN Age");
    }
    const std::string before = readFile(path);
    const std::string message = refusal(path);
    // The message names the target version and then the cause, which includes the clashing name.
    EXPECT_EQ(message.rfind(path + ": cannot upgrade it to schema version 1.2: ", 0), 0u) << message;
    EXPECT_NE(message.find("Swimmers_USSID"), std::string::npos) << message;
    EXPECT_EQ(readFile(path), before);
    // The file still reads as 1.1, so the Version table made before the failure did not stay.
    const std::string stillOlder = refusal(path, db::SchemaUpgrade::Refused);
    EXPECT_EQ(stillOlder.rfind(path + ": a database of an older Wavelog (schema version 1.1)", 0), 0u) << stillOlder;
}

// An open with upgrades refused does not add a missing index, unlike the default open tested
// above.
TEST(OpenDatabase, AJobThatOnlyReadsAddsNoMissingIndex) {
    TempDir dir;
    const std::string path = makeDatabase(dir, "older");
    {
        db::dBase db;
        ASSERT_TRUE(db.openDB(path));
        db.executeScript("DROP INDEX Swimmers_USSID");
    }
    const std::string before = readFile(path);
    db::dBase db;
    ASSERT_TRUE(db.openDB(path, db::SchemaUpgrade::Refused));
    // The database is closed before the file is compared with its earlier bytes.
    db.CloseDB();
    EXPECT_EQ(readFile(path), before);
}

} // namespace
} // namespace wavelog::test
