// Two sessions on one file, as two programs on one district database: a writer waits for another
// writer instead of failing halfway, gives up cleanly when told to, and readers go on beside it.
#include "db/DbBusy.h"
#include "db/DbTestFixture.h"
#include "db/Transaction.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace wavelog::test {
namespace {

using namespace std::chrono_literals;

class TwoSessionsTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        ASSERT_TRUE(second.openDB(db.getPath()));
    }

    std::int64_t swimmers(db::dBase& session) { return db::asInt(session.scalar("SELECT count(*) FROM Swimmers")); }

    db::dBase second;
};

// The second writer reads before it writes, as every import does; it must wait at its begin for
// the first one to commit, then run. The wait notice tells the first when the second waits, so
// the order of events is fixed without timing.
TEST_F(TwoSessionsTest, ASecondWriterWaitsForTheFirstThenRuns) {
    db::Transaction first(db);
    db.execute("INSERT INTO Swimmers (Lastname) VALUES ('FIRST')");

    std::promise<void> waiting;
    auto waitingNow = waiting.get_future();
    std::string waitedFor;
    second.setWaitNotice([&](const std::string& file) {
        waitedFor = file;
        waiting.set_value();
    });
    auto writer = std::async(std::launch::async, [&] {
        db::Transaction t(second);
        const auto before = swimmers(second);
        second.execute("INSERT INTO Swimmers (Lastname) VALUES ('SECOND')");
        t.commit();
        return before;
    });
    // A writer that ran into the lock at once (the fault this guards against) finishes with an
    // error instead of waiting; its future is then ready and get() reports it.
    while (waitingNow.wait_for(10ms) != std::future_status::ready) {
        if (writer.wait_for(0ms) != std::future_status::ready)
            continue;
        try {
            writer.get();
            FAIL() << "the second writer ran beside the first";
        } catch (const std::exception& e) {
            FAIL() << "the second writer did not wait: " << e.what();
        }
    }
    first.commit();

    EXPECT_EQ(writer.get(), 1) << "the second writer reads the first one's committed row";
    EXPECT_EQ(waitedFor, db.getPath());
    EXPECT_EQ(swimmers(db), 2);
}

// A front end asked between the steps of a wait ends it at once when it says no: the statement
// fails as after the timeout (here 30 s, never reached), with nothing changed.
TEST_F(TwoSessionsTest, AWaitThePollEndsFailsAsBusyAndChangesNothing) {
    db::Transaction first(db);
    db.execute("INSERT INTO Swimmers (Lastname) VALUES ('FIRST')");
    int noticed = 0;
    int polled = 0;
    second.setWaitNotice([&](const std::string&) { ++noticed; });
    second.setWaitPoll([&] { return ++polled < 3; });
    EXPECT_THROW(
        {
            db::Transaction t(second);
            second.execute("INSERT INTO Swimmers (Lastname) VALUES ('SECOND')");
            t.commit();
        },
        db::DbBusy);
    EXPECT_EQ(noticed, 1);
    EXPECT_EQ(polled, 3) << "asked after the notice until it said no, then no more";
    first.commit();
    EXPECT_EQ(swimmers(second), 1);
}

TEST_F(TwoSessionsTest, AWriterThatGivesUpChangesNothingAndSaysTheDatabaseIsInUse) {
    db::Transaction first(db);
    db.execute("INSERT INTO Swimmers (Lastname) VALUES ('FIRST')");
    second.setBusyTimeout(0ms);

    try {
        db::Transaction t(second);
        second.execute("INSERT INTO Swimmers (Lastname) VALUES ('SECOND')");
        t.commit();
        FAIL() << "the second writer ran while the first held the file";
    } catch (const db::DbBusy& e) {
        EXPECT_STREQ(e.what(), "the district database is in use by another program");
        EXPECT_EQ(e.file(), db.getPath());
    }
    EXPECT_EQ(second.transactionDepth(), 0);
    first.commit();
    EXPECT_EQ(swimmers(second), 1);
    // Nothing of the refused writer is left over: it writes normally now.
    second.execute("INSERT INTO Swimmers (Lastname) VALUES ('LATER')");
    EXPECT_EQ(swimmers(db), 2);
}

// Readers and Read transactions take no write lock: they see the last committed state while
// another session writes, without waiting.
TEST_F(TwoSessionsTest, ReadersGoOnBesideAWriter) {
    db::Transaction first(db);
    db.execute("INSERT INTO Swimmers (Lastname) VALUES ('UNCOMMITTED')");
    second.setBusyTimeout(0ms);

    EXPECT_EQ(swimmers(second), 0);
    db::Transaction reading(second, db::TransactionKind::Read);
    second.executeScript("CREATE TEMP TABLE scratch (x); INSERT INTO scratch VALUES (1)", db::TransactionKind::Read);
    EXPECT_EQ(swimmers(second), 0);
    reading.commit();
    first.commit();
    EXPECT_EQ(swimmers(second), 1);
}

TEST_F(TwoSessionsTest, NestedTransactionsOfAWriterKeepTheirOwnRollBacks) {
    db::Transaction outer(db);
    db.execute("INSERT INTO Swimmers (Lastname) VALUES ('KEPT')");
    {
        db::Transaction inner(db);
        db.execute("INSERT INTO Swimmers (Lastname) VALUES ('UNDONE')");
    }
    outer.commit();
    EXPECT_EQ(db::asText(second.scalar("SELECT group_concat(Lastname) FROM Swimmers")), "KEPT");
}

// A file opened read-only is read; opening it writes nothing, and a change is refused by the
// engine, not by a lock that never comes.
TEST_F(TwoSessionsTest, AReadOnlySessionReadsAndNeverWrites) {
    db.execute("INSERT INTO Swimmers (Lastname) VALUES ('STORED')");
    db.CloseDB();
    second.CloseDB();
    const std::string before = readFile(dir / "results.mdb");

    db::dBase reader;
    ASSERT_TRUE(reader.openReadOnly((dir / "results.mdb").string()));
    EXPECT_TRUE(reader.readOnly());
    EXPECT_EQ(swimmers(reader), 1);
    {
        db::Transaction t(reader); // a Write transaction takes no lock on a read-only file
        EXPECT_THROW(reader.execute("INSERT INTO Swimmers (Lastname) VALUES ('NEW')"), db::DbError);
    }
    reader.CloseDB();
    EXPECT_EQ(readFile(dir / "results.mdb"), before);
}

} // namespace
} // namespace wavelog::test
