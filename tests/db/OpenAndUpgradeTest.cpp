#include "db/DbError.h"
#include "db/Schema.h"
#include "db/dBase.h"
#include "db/version.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace wavelog::test {
namespace {

std::string makeDatabase(const TempDir& dir, const std::string& name) {
    db::dBase db;
    db.createDB((dir / name).string());
    db::Schema::createAll(db);
    return db.getPath();
}

// A database as version 1.1 left it: no Version table, Events without Age, one swim stored.
std::string makeVersion11(const TempDir& dir, bool withAge) {
    const std::string path = makeDatabase(dir, "old");
    db::dBase db;
    EXPECT_TRUE(db.openDB(path));
    db.execute("INSERT INTO Meets (MeetName) VALUES ('M')");
    db.execute("INSERT INTO Swimmers (Lastname) VALUES ('S')");
    db.execute("INSERT INTO Events (MeetKey, SwimmerKey, SwimTime) VALUES (1, 1, 61.0)");
    db.Execute("DROP TABLE Version");
    if (!withAge)
        db.Execute("ALTER TABLE Events DROP COLUMN Age");
    return path;
}

TEST(OpenDatabase, MissingFileChangesNothing) {
    TempDir dir;
    db::dBase db;
    const std::string path = makeDatabase(dir, "a");
    ASSERT_TRUE(db.openDB(path));
    EXPECT_FALSE(db.openDB((dir / "none.mdb").string()));
    EXPECT_TRUE(db.opened());
    EXPECT_EQ(db.getPath(), path);
}

TEST(OpenDatabase, ForeignFilesAreRefusedNamingTheFileAndLeftUntouched) {
    TempDir dir;
    std::string sqliteNotOurs;
    {
        // A valid SQLite file of some other program.
        db::dBase other;
        other.createDB((dir / "other").string());
        other.Execute("CREATE TABLE Things (x)");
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
        const std::string before = readFile(file);
        db::dBase db;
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
    db::dBase probe;
    try {
        probe.openDB((dir / "jet.mdb").string());
    } catch (const db::DbError& e) {
        EXPECT_NE(std::string(e.what()).find("Jet"), std::string::npos) << e.what();
    }
}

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
    EXPECT_EQ(db::asInt(again.scalar("SELECT count(*) FROM Version")), 1);
}

TEST(OpenDatabase, Version11WithAgeGetsOnlyTheVersionTable) {
    TempDir dir;
    const std::string path = makeVersion11(dir, true);
    db::dBase db;
    ASSERT_TRUE(db.openDB(path));
    EXPECT_EQ(db::version(db).getVersion(), "1.2");
    EXPECT_TRUE(db.columnExists("Events", "Age"));
}

TEST(OpenDatabase, LookUpIndexesMissingFromAnOlderFileAreAdded) {
    TempDir dir;
    const std::string path = makeDatabase(dir, "older");
    {
        db::dBase db;
        ASSERT_TRUE(db.openDB(path));
        db.Execute("DROP INDEX Swimmers_USSID");
    }
    db::dBase db;
    ASSERT_TRUE(db.openDB(path));
    auto plan = db.openRecord("EXPLAIN QUERY PLAN SELECT SwimmerKey FROM Swimmers WHERE USSID = ?1", "x");
    EXPECT_NE(plan.text("detail").find("Swimmers_USSID"), std::string::npos) << plan.text("detail");
}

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

} // namespace
} // namespace wavelog::test
