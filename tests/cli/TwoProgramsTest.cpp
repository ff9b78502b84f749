// Two programs on one district database, end to end: a compaction and an import started side by
// side lose nothing, and a command that meets a database held by another program says so, names
// the database, fails and changes nothing.
#include "db/Schema.h"
#include "db/Transaction.h"
#include "db/dBase.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <string>

namespace wavelog::test {
namespace {

class TwoProgramsTest : public ::testing::Test {
protected:
    TwoProgramsTest() {
        db::dBase db;
        db.createDB((m_dir / "d").string());
        db::Schema::createAll(db);
        db.execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES ('BLU', 'Bluegrass Barracudas')");
        // Deleted rows give the compaction something to do, so that it lasts long enough to meet
        // the import now and then.
        db::Transaction t(db);
        for (int i = 0; i < 20000; ++i)
            db.execute("INSERT INTO Swimmers (Lastname, Firstname) VALUES ('FILLER', ?1)", std::to_string(i));
        t.commit();
        db.execute("DELETE FROM Swimmers WHERE Lastname = 'FILLER'");
        m_sample = (testDataDir() / ".." / ".." / "samples" / "bluegrass-sprint.cl2").string();
    }

    std::string database() const { return (m_dir / "d.mdb").string(); }

    std::int64_t count(const std::string& sql) {
        db::dBase db;
        EXPECT_TRUE(db.openDB(database()));
        return db::asInt(db.scalar(sql));
    }

    // The rows of every table, read through SQLite: reading the file's bytes in this process would
    // drop the locks that a session of this process holds on it (POSIX locks belong to the process).
    std::string fingerprint() {
        db::dBase db;
        EXPECT_TRUE(db.openDB(database()));
        std::string all;
        for (const auto& table : db::Schema::tableOrder())
            all += table + ":" +
                   db::asText(db.scalar("SELECT count(*) || '/' || coalesce(max(rowid), 0) FROM " + table)) + " ";
        return all;
    }

    CliResult import() {
        return runCli({"--db", "d.mdb", "import-sdif", m_sample, "--yes", "--add-unmatched", "--unattached",
                       "--duplicate-meet", "continue"},
                      m_dir.path());
    }

    TempDir m_dir;
    std::string m_sample;
};

// Whatever the order the two programs meet in, an import that reports "Committed." is in the
// compacted database, and one that is not fails saying why.
TEST_F(TwoProgramsTest, ACompactionBesideAnImportLosesNothing) {
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        std::filesystem::remove(m_dir / "d.mdo");
        const auto swimsBefore = count("SELECT count(*) FROM Events");
        auto compaction = std::async(std::launch::async, [&] {
            return runCli({"--db", "d.mdb", "compact"}, m_dir.path());
        });
        const CliResult imported = import();
        const CliResult compacted = compaction.get();

        EXPECT_TRUE(compacted.status == 0 || compacted.err.find("in use by another program") != std::string::npos)
            << compacted.err;
        if (imported.status == 0 && imported.out.find("Committed.") != std::string::npos) {
            EXPECT_GT(count("SELECT count(*) FROM Events"), swimsBefore) << "a committed import was lost";
        } else {
            EXPECT_NE(imported.err.find("in use by another program"), std::string::npos) << imported.err;
            EXPECT_EQ(count("SELECT count(*) FROM Events"), swimsBefore);
        }
        db::dBase check;
        ASSERT_TRUE(check.openDB(database()));
        EXPECT_EQ(db::asText(check.scalar("PRAGMA integrity_check")), "ok");
        EXPECT_FALSE(std::filesystem::exists(m_dir / "d.compacting.tmp"));
    }
}

// Every writing command run while another program holds the write lock: one line naming the
// database, a failing status, and the database as it was.
TEST_F(TwoProgramsTest, CommandsThatMeetAHeldDatabaseFailNamingIt) {
    writeFile(m_dir / "mail.txt", "BLU coach@example.org\r\n");
    const std::string busy = "the district database is in use by another program";
    const struct {
        std::vector<std::string> args;
        std::string suffix;
    } cases[] = {
        {{"import-sdif", m_sample, "--yes", "--add-unmatched", "--unattached"}, " (nothing was imported)\n"},
        {{"compact"}, " (nothing was changed)\n"},
        {{"remove-dupes"}, " (nothing was changed)\n"},
        {{"import-emails", "mail.txt"}, " (nothing was changed)\n"},
    };
    db::dBase other;
    ASSERT_TRUE(other.openDB(database()));
    db::Transaction held(other);
    other.execute("INSERT INTO Meets (MeetName) VALUES ('held')");
    const std::string before = fingerprint();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        std::vector<std::string> args = {"--db", "d.mdb", "--wait", "0"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliResult result = runCli(args, m_dir.path());
        EXPECT_NE(result.status, 0);
        // Notes on the input may come first; the error is the one last line.
        const auto start = result.err.rfind('\n', result.err.size() - 2);
        const std::string last = result.err.substr(start == std::string::npos ? 0 : start + 1);
        EXPECT_EQ(last, "error: d.mdb: " + busy + c.suffix) << result.err;
        EXPECT_EQ(fingerprint(), before);
    }
    EXPECT_FALSE(std::filesystem::exists(m_dir / "d.mdo"));
}

// Reports read beside a running import without waiting.
TEST_F(TwoProgramsTest, RankingRunsBesideAnImport) {
    db::dBase other;
    ASSERT_TRUE(other.openDB(database()));
    db::Transaction held(other);
    other.execute("INSERT INTO Meets (MeetName) VALUES ('held')");
    const CliResult ranked = runCli({"--db", "d.mdb", "--wait", "0", "rank", "--stroke", "Free", "--distance", "50",
                                     "--sex", "F", "--ages", "13-14", "--course", "YDS"},
                                    m_dir.path());
    EXPECT_EQ(ranked.status, 0) << ranked.err;
}

} // namespace
} // namespace wavelog::test
