/*
 * Tests compaction of the people database, which keeps the file as it was under the .mdo backup
 * name and leaves a compacted file under the original .mdb name. Compaction::compact takes an open
 * session, closes it, and returns the backup path. An optional callback is called at each named
 * Step, where tests let a second connection commit a change or end the process at once. The
 * fixture fills a file with many rows and then deletes most of them, so the compacted file must
 * come out smaller. Other tests cover a refused or replaced existing backup, leftovers of an
 * interrupted run, waiting on and giving up to a busy database, and the names derived from the
 * database path.
 */
#include "people/Compaction.h"

#include "db/DbBusy.h"
#include "db/Transaction.h"
#include "people/PeopleFixture.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <set>
#include <unistd.h>

namespace wavelog::people::test {
namespace {

using wavelog::test::readFile;
using wavelog::test::writeFile;
using Step = Compaction::Step;
namespace fs = std::filesystem;

// The steps in the order compaction reaches them; the loops below act once at each.
const std::vector<Step> allSteps = {Step::LeftoversRemoved, Step::CopyWritten, Step::BackupNamed, Step::CopyRemoved,
                                    Step::Compacted};

class CompactionTest : public PeopleTest {
protected:
    // Stores 2000 swimmers in one transaction, then deletes every swimmer with a key above 10.
    // This leaves 10 rows and a file full of freed pages, so compaction has space to give back.
    // One club is added so that more than one table must survive.
    CompactionTest() {
        db::Transaction t(m_db);
        for (int i = 0; i < 2000; ++i)
            store({.last = "SWIMMER" + std::to_string(i), .first = "FIRST"});
        t.commit();
        m_db.execute("DELETE FROM Swimmers WHERE SwimmerKey > 10");
        addClub("KEEP", "Kept Club");
    }
    // The database and its backup sit side by side in the fixture's directory and differ only in
    // extension.
    std::string database() const { return (m_dir / "t.mdb").string(); }
    std::string backup() const { return (m_dir / "t.mdo").string(); }

    // Names of every file in the directory, used to prove no temporary copy or journal is left
    // behind.
    std::set<std::string> files() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir.path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    // Counts swimmers through a separate read-only session. It returns -1 if the file cannot be
    // opened, so a missing or broken file fails the comparison instead of throwing.
    static std::int64_t swimmers(const std::string& file) {
        db::dBase session;
        if (!session.openReadOnly(file))
            return -1;
        return db::asInt(session.scalar("SELECT count(*) FROM Swimmers"));
    }
};

// A successful compaction returns the backup path and leaves the caller's session closed; it must
// be reopened before use.
TEST_F(CompactionTest, KeepsTheOldFileAsMdoAndTheRowsUnderTheOldName) {
    const auto sizeBefore = fs::file_size(database());
    EXPECT_EQ(Compaction::compact(m_db), backup());
    EXPECT_FALSE(m_db.opened());

    EXPECT_EQ(fs::file_size(backup()), sizeBefore) << "the backup is the file as it was, page for page";
    EXPECT_EQ(swimmers(backup()), 10);
    EXPECT_LT(fs::file_size(database()), sizeBefore); // the deleted rows' space is gone
    ASSERT_TRUE(m_db.openDB(database()));
    EXPECT_EQ(db::asInt(m_db.scalar("SELECT count(*) FROM Swimmers")), 10);
    // Matching 'keep' against the stored "KEEP" shows that the case-blind comparison of ClubCode
    // is carried into the compacted file.
    EXPECT_EQ(db::asText(m_db.scalar("SELECT ClubName FROM Clubs WHERE ClubCode = 'keep'")), "Kept Club");
    EXPECT_TRUE(db::Schema::hasRelation(m_db, "Meets"));
    // Keys go on counting from where they were.
    m_db.execute("INSERT INTO Swimmers (Lastname) VALUES ('NEW')");
    // 2000 keys were used before the deletions, so the next key is 2001 and not 11: the key
    // counter survives compaction.
    EXPECT_EQ(m_db.lastInsertKey(), 2001);
    EXPECT_EQ(files(), (std::set<std::string>{"t.mdb", "t.mdo"})); // no leftovers
}

// An existing backup makes compact throw before touching anything: the backup, the database bytes
// and the open session are all unchanged.
TEST_F(CompactionTest, AnExistingBackupIsNeverOverwritten) {
    writeFile(backup(), "the only copy of last year");
    const std::string before = readFile(database());
    EXPECT_THROW(Compaction::compact(m_db), std::runtime_error);
    EXPECT_EQ(readFile(backup()), "the only copy of last year");
    EXPECT_TRUE(m_db.opened());
    EXPECT_EQ(readFile(database()), before);
}

// With OldBackup::Replace the old backup gives way to the file as it stood at this compaction, and
// no extra file remains.
TEST_F(CompactionTest, AnEarlierBackupIsReplacedByTheNewestWhenToldTo) {
    writeFile(backup(), "the backup of last month");
    const auto sizeBefore = fs::file_size(database());
    EXPECT_EQ(Compaction::compact(m_db, Compaction::OldBackup::Replace), backup());
    EXPECT_EQ(fs::file_size(backup()), sizeBefore) << "the file as it was just now";
    EXPECT_EQ(swimmers(backup()), 10);
    EXPECT_EQ(swimmers(database()), 10);
    EXPECT_EQ(files(), (std::set<std::string>{"t.mdb", "t.mdo"}));
}

// Files named like the temporary copy or its journal, even numbered variants, are removed by the
// next compaction. A file that only shares the prefix stays.
TEST_F(CompactionTest, CopiesLeftByAnInterruptedCompactionAreRemoved) {
    for (const char* name : {"t.compacting.tmp", "t.compacting.tmp-journal", "t.compacting2.tmp"})
        writeFile(m_dir / name, std::string(4096, 'x'));
    writeFile(m_dir / "t.compacting.notes", "not ours");
    Compaction::compact(m_db);
    EXPECT_EQ(files(), (std::set<std::string>{"t.mdb", "t.mdo", "t.compacting.notes"}));
}

// Another program that commits a change at any moment of a compaction keeps it: the change is in
// the compacted database, whatever it missed of the backup.
TEST_F(CompactionTest, AChangeCommittedByAnotherProgramDuringCompactionIsKept) {
    for (const Step when : allSteps) {
        SCOPED_TRACE(static_cast<int>(when));
        // Each earlier round ends with m_db closed by the compaction, so it is reopened here; the
        // backup is removed so that compact does not refuse.
        ASSERT_TRUE(m_db.opened() || m_db.openDB(database()));
        fs::remove(backup());
        db::dBase other;
        ASSERT_TRUE(other.openDB(database()));
        const auto before = db::asInt(other.scalar("SELECT count(*) FROM Swimmers"));
        Compaction::compact(m_db, [&](Step step) {
            if (step == when)
                other.execute("INSERT INTO Swimmers (Lastname) VALUES ('IMPORTED')");
        });
        other.CloseDB();
        // The row inserted by the other connection at this step must be in the compacted database.
        EXPECT_EQ(swimmers(database()), before + 1);
    }
}

// A compaction that meets another program in the middle of a change waits for it to commit, and
// the change is kept. The compaction's wait notice releases the other program's commit.
TEST_F(CompactionTest, WaitsForAChangeUnderWayAndKeepsIt) {
    db::dBase other;
    ASSERT_TRUE(other.openDB(database()));
    db::Transaction import(other);
    other.execute("INSERT INTO Swimmers (Lastname) VALUES ('IMPORTED')");

    // The promise is fulfilled by the compaction's wait notice, which tells the test that the
    // compaction has reached the other connection's open transaction and is waiting.
    std::promise<void> waiting;
    auto waitingNow = waiting.get_future();
    m_db.setWaitNotice([&](const std::string&) { waiting.set_value(); });
    auto compaction = std::async(std::launch::async, [&] { return Compaction::compact(m_db); });
    // Polls every 10 ms until the wait notice fires, failing at once if the compaction finishes
    // first, which would mean it ran beside the uncommitted change.
    while (waitingNow.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        ASSERT_NE(compaction.wait_for(std::chrono::milliseconds(0)), std::future_status::ready)
            << "the compaction ran beside a change under way";
    import.commit();
    // Committing releases the wait; the compaction then completes and keeps the imported row, 10
    // plus 1.
    EXPECT_EQ(compaction.get(), backup());
    EXPECT_EQ(swimmers(database()), 11);
}

TEST_F(CompactionTest, GivesUpWhileAnotherProgramHoldsTheFileAndChangesNothing) {
    db::dBase other;
    ASSERT_TRUE(other.openDB(database()));
    db::Transaction import(other);
    other.execute("INSERT INTO Swimmers (Lastname) VALUES ('IMPORTED')");
    // A zero busy timeout makes the compaction give up at once on the held lock instead of
    // waiting.
    m_db.setBusyTimeout(std::chrono::milliseconds(0));
    const std::string before = readFile(database());

    EXPECT_THROW(Compaction::compact(m_db), db::DbBusy);
    EXPECT_TRUE(m_db.opened());
    EXPECT_EQ(readFile(database()), before);
    import.commit();
    // The failed compaction left no backup or temporary file, even after the lock is released.
    EXPECT_EQ(files(), (std::set<std::string>{"t.mdb"})); // no backup of a compaction that did not happen
}

// A crash after any step (the process ends at once, nothing cleans up) leaves the database under
// its own name with every row, and the next compaction goes through.
TEST_F(CompactionTest, ACrashAtAnyStepLeavesTheDatabaseUnderItsName) {
    // The death test runs the body in a child process, so the parent's session is closed first and
    // the child opens its own.
    m_db.CloseDB(); // no connection is carried into the child process
    for (const Step when : allSteps) {
        SCOPED_TRACE(static_cast<int>(when));
        // _exit(3) at the chosen step ends the child without destructors or cleanup, as a crash
        // would. The exit code 3 separates that from a compaction that ran through to _exit(0).
        EXPECT_EXIT(
            {
                db::dBase child;
                child.openDB(database());
                Compaction::compact(child, [&](Step step) {
                    if (step == when)
                        _exit(3);
                });
                _exit(0);
            },
            ::testing::ExitedWithCode(3), "");
        EXPECT_EQ(swimmers(database()), 10);
        // Whether a backup exists depends on how far the crashed compaction got; if one does, it
        // must hold every row.
        if (fs::exists(backup())) {
            EXPECT_EQ(swimmers(backup()), 10);
        }
        // The backup is removed so that the follow-up compaction is not refused. That compaction
        // must clear the crash's leftovers, leaving exactly the database and its new backup.
        fs::remove(backup());
        ASSERT_TRUE(m_db.openDB(database()));
        Compaction::compact(m_db);
        EXPECT_EQ(files(), (std::set<std::string>{"t.mdb", "t.mdo"}));
        fs::remove(backup());
    }
}

// The root name is the file name up to its first dot, so "Swim.2001.mdb" gives "Swim.mdo". Both
// slash and backslash separators keep the directory part.
TEST(CompactionNames, BackupAndCopyTakeTheRootName) {
    EXPECT_EQ(Compaction::backupName("/data/Swimdata.mdb"), "/data/Swimdata.mdo");
    EXPECT_EQ(Compaction::backupName("C:\\wl\\Swim.2001.mdb"), "C:\\wl\\Swim.mdo");
    EXPECT_EQ(Compaction::temporaryName("/data/Swimdata.mdb"), "/data/Swimdata.compacting.tmp");
}

} // namespace
} // namespace wavelog::people::test
