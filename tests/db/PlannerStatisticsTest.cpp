// The planner's statistics are made by the program itself after bulk changes: a user's file has
// none until then, and the statements must not wait for them.
#include "db/DbTestFixture.h"
#include "db/Schema.h"
#include "db/Transaction.h"

#include <gtest/gtest.h>

namespace wavelog::test {
namespace {

class PlannerStatisticsTest : public DbTest {
protected:
    bool analysed() {
        return db::asInt(db.scalar("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_stat1'")) > 0 &&
               db::asInt(db.scalar("SELECT count(*) FROM sqlite_stat1 WHERE tbl = 'Events'")) > 0;
    }

    void addSwims(int count) {
        db.execute("INSERT INTO Meets (MeetName, MeetDate, CourseKey) VALUES ('M', '2020-01-01', 1)");
        db.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                   "INSERT INTO Events (StrokeKey, Distance, CourseKey, MeetKey, SwimTime) "
                   "SELECT 1 + i % 5, 100, 1, 1, 60.0 + i FROM n",
                   count);
    }
};

TEST_F(PlannerStatisticsTest, ABulkChangeLeavesStatisticsAndASmallOneDoesNot) {
    {
        db::Transaction small(db);
        addSwims(10);
        small.commit();
    }
    EXPECT_FALSE(analysed());
    {
        // An inner commit makes nothing permanent yet, so it leaves the statistics alone.
        db::Transaction outer(db);
        {
            db::Transaction inner(db);
            addSwims(static_cast<int>(db::dBase::bulkChange));
            inner.commit();
            EXPECT_FALSE(analysed());
        }
        outer.commit();
    }
    EXPECT_TRUE(analysed());
    // A refresh on a file that has them already keeps them.
    db.refreshPlannerStatistics();
    EXPECT_TRUE(analysed());
}

// A ranking fills its temporary work tables inside a Read transaction: however many rows, the
// file is not written (it may be read-only, or another program may be importing).
TEST_F(PlannerStatisticsTest, ARankingsWorkRowsNeverLeadToStatistics) {
    addSwims(10);
    db.executeScript("CREATE TEMP TABLE scratch (n INTEGER)", db::TransactionKind::Read);
    {
        db::Transaction reading(db, db::TransactionKind::Read);
        db.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                   "INSERT INTO temp.scratch SELECT i FROM n");
        reading.commit();
    }
    EXPECT_FALSE(analysed());
}

TEST_F(PlannerStatisticsTest, AReadOnlyFileIsLeftAsItIs) {
    addSwims(2000); // outside a transaction: no commit of the program's
    const std::string path = db.getPath();
    db.CloseDB();
    ASSERT_TRUE(db.openReadOnly(path));
    db.refreshPlannerStatistics();
    EXPECT_FALSE(analysed());
}

// An index the program adds to a file of an older build, opened for writing, gets statistics of its
// own when the file has some: without them the planner takes it for worse than an older index on
// the same first column. A file without statistics is given none.
TEST_F(PlannerStatisticsTest, AnIndexAddedToAFileWithStatisticsIsAnalysedToo) {
    const auto statisticsOf = [&](const char* index) {
        return db::asInt(db.scalar("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_stat1'")) > 0 &&
               db::asInt(db.scalar("SELECT count(*) FROM sqlite_stat1 WHERE idx = ?1", std::string(index))) > 0;
    };
    addSwims(50);
    db.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
               "INSERT INTO Relay (EventKey, KidKey, LegNumber) SELECT 1 + i / 4, i, 1 + i % 4 FROM n");
    const char* index = "Relay_EventKey_LegNumber_KidKey";
    db.executeScript(std::string("DROP INDEX ") + index);
    db::Schema::ensureIndexes(db);
    EXPECT_EQ(db::asInt(db.scalar("SELECT count(*) FROM sqlite_master WHERE name = ?1", std::string(index))), 1);
    EXPECT_FALSE(analysed());

    db.executeScript("ANALYZE");
    db.executeScript(std::string("DROP INDEX ") + index);
    ASSERT_FALSE(statisticsOf(index));
    db::Schema::ensureIndexes(db);
    EXPECT_TRUE(statisticsOf(index));
    EXPECT_TRUE(statisticsOf("Relay_EventKey"));
}

} // namespace
} // namespace wavelog::test
