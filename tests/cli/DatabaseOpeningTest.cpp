// What the command line opens: a foreign or newer file is refused before anything is written, and a
// command that only reads never writes, not even the upgrade of an older file, which is asked for.
#include "db/Schema.h"
#include "db/dBase.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace wavelog::cli::test {
namespace {

namespace fs = std::filesystem;
using wavelog::test::readFile;
using wavelog::test::runCli;

// Creates a new database at base with the full schema, then runs change as SQL to alter or age it.
// It returns the path dBase reports, which the caller reads back.
std::string makeDatabase(const fs::path& base, const std::string& change) {
    db::dBase db;
    db.createDB(base.string());
    db::Schema::createAll(db);
    if (!change.empty())
        db.executeScript(change);
    return db.getPath();
}

TEST(DatabaseOpening, ForeignAndNewerFilesAreRefusedByEveryCommandAndLeftAsTheyWere) {
    wavelog::test::TempDir dir;
    {
        // Another program's file with four tables of our names.
        db::dBase other;
        other.createDB((dir / "foreign").string());
        other.executeScript("CREATE TABLE Clubs (Id); CREATE TABLE Swimmers (Id); CREATE TABLE Meets (Id); "
                            "CREATE TABLE Events (Id)");
    }
    // A Vernum above the program's own makes the file look like the work of a newer version.
    makeDatabase(dir / "newer", "UPDATE Version SET Vernum = '9.9'");
    // Each file is tried with three commands. After every run its bytes must be unchanged and no
    // file named after it with "-journal" may exist beside it.
    for (const std::string file : {"foreign.mdb", "newer.mdb"}) {
        const std::string before = readFile(dir / file);
        for (const auto& command : std::vector<std::vector<std::string>>{{"meets"}, {"info"}, {"compute-ages"}}) {
            std::vector<std::string> args = {"--db", file};
            args.insert(args.end(), command.begin(), command.end());
            const auto r = runCli(args, dir.path());
            EXPECT_EQ(r.status, 1) << file << " " << command[0];
            // The error line must start with the file name as it was typed.
            EXPECT_EQ(r.err.rfind("error: " + file + ": ", 0), 0u) << r.err;
            EXPECT_EQ(readFile(dir / file), before) << file << " " << command[0];
            EXPECT_FALSE(fs::exists(dir / (file + "-journal")));
        }
    }
}

TEST(DatabaseOpening, AnOlderFileIsReadOnlyAfterTheUpgradeItAsksFor) {
    wavelog::test::TempDir dir;
    // Dropping Version and Events.Age gives the older layout that the expected message calls
    // schema version 1.1.
    const std::string path = makeDatabase(dir / "old", "DROP TABLE Version; ALTER TABLE Events DROP COLUMN Age");
    const std::string before = readFile(path);
    // A reading command refuses the older file instead of upgrading it on its own.
    const auto refused = runCli({"--db", "old.mdb", "meets"}, dir.path());
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("old.mdb: a database of an older Wavelog (schema version 1.1)"), std::string::npos)
        << refused.err;
    EXPECT_EQ(readFile(path), before);

    // Only the explicit upgrade writes to the file; after it, the same reading command succeeds.
    const auto upgraded = runCli({"--db", "old.mdb", "upgrade"}, dir.path());
    EXPECT_EQ(upgraded.status, 0) << upgraded.err;
    EXPECT_EQ(upgraded.out, "old.mdb: schema version 1.2\n");
    EXPECT_EQ(runCli({"--db", "old.mdb", "meets"}, dir.path()).status, 0);
}

TEST(DatabaseOpening, CommandsThatOnlyReadLeaveTheFileByteForByte) {
    wavelog::test::TempDir dir;
    // A file an older version made without the look-up indexes: reading it must not add them.
    const std::string path = makeDatabase(dir / "d", "DROP INDEX Swimmers_USSID");
    const std::string before = readFile(path);
    // All three commands are checked against one snapshot, so a write by an earlier command also
    // fails the later checks.
    for (const auto& command : std::vector<std::vector<std::string>>{
             {"info"},
             {"meets"},
             {"rank", "--stroke", "Free", "--distance", "50", "--sex", "F", "--ages", "11-12", "--course", "YDS"}}) {
        std::vector<std::string> args = {"--db", "d.mdb"};
        args.insert(args.end(), command.begin(), command.end());
        const auto r = runCli(args, dir.path());
        EXPECT_EQ(r.status, 0) << command[0] << ": " << r.err;
        EXPECT_EQ(readFile(path), before) << command[0];
    }
}

} // namespace
} // namespace wavelog::cli::test
