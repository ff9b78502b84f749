// The demo district: built from the samples as the command-line recipe builds it, kept once made,
// and never left half-made.
#include "import/DemoDistrict.h"

#include "db/dBase.h"
#include "support/TestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace wavelog::import {
namespace {

namespace fs = std::filesystem;

// The samples folder is found relative to the test data folder, two levels up; the tests only read
// from it, and the one that needs a sample missing works on a copy.
fs::path samples() {
    return wavelog::test::testDataDir() / ".." / ".." / "samples";
}

// Rows of every table, by table.
std::map<std::string, long> rowCounts(const fs::path& database) {
    // Each call opens its own connection, so the demo and the recipe's database can be counted one
    // after the other; a failed open is recorded by EXPECT_TRUE, but the counting still goes on.
    db::dBase db;
    EXPECT_TRUE(db.openDB(database.string()));
    std::map<std::string, long> counts;
    for (const auto& table : db.tableNames())
        counts[table] = static_cast<long>(db::asInt(db.scalar("SELECT COUNT(*) FROM \"" + table + "\"")));
    return counts;
}

// Opens the database afresh on each call and returns the first column of the first row as a
// number, so `sql` must be a query that yields one count.
long count(const fs::path& database, const std::string& sql) {
    db::dBase db;
    EXPECT_TRUE(db.openDB(database.string()));
    return static_cast<long>(db::asInt(db.scalar(sql)));
}

// Sets an environment variable for the test's length; unsets it when it had no value.
class ScopedVariable {
public:
    // The old value is read before anything is written, so the destructor can put it back; an
    // empty `value` unsets the variable instead of setting it to empty text.
    ScopedVariable(const char* name, std::optional<std::string> value) : m_name(name) {
        if (const char* before = std::getenv(name))
            m_before = before;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    // Restores the value read in the constructor, or unsets the variable when it had none before.
    ~ScopedVariable() { m_before ? setenv(m_name, m_before->c_str(), 1) : unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_before;
};

TEST(DemoDistrictTest, HoldsWhatTheCommandLineRecipeMakesFromTheSamples) {
    wavelog::test::TempDir dir;
    // Given only a folder, the build names its file Demo.mdb inside it.
    const fs::path demo = DemoDistrict::build(samples(), dir / "demo");
    EXPECT_EQ(demo, dir / "demo" / "Demo.mdb");

    const std::string recipe = (dir / "recipe").string();
    const std::string mdb = recipe + ".mdb";
    const std::string sampleDir = samples().string();
    // The steps run in this order because each builds on the last: the database is made, then its
    // clubs, then the swimmers who belong to those clubs, then the two meets. `--yes` answers
    // every question the importer asks, so no step waits for input.
    for (const std::vector<std::string>& step :
         {std::vector<std::string>{"create", recipe},
          {"--db", mdb, "update-clubs", sampleDir + "/registration"},
          {"--db", mdb, "update-swimmers", sampleDir + "/registration", "--format-year", "2000"},
          {"--db", mdb, "import-sdif", sampleDir + "/bluegrass-sprint.cl2", "--lsc", "KV", "--yes"},
          {"--db", mdb, "import-meet", sampleDir + "/bluegrass-champs.mt4", "--lsc", "KV", "--splits", "--yes"}}) {
        // Each step runs in the temporary folder, and a step that does not end with status 0 stops
        // the test with its error text.
        const auto run = wavelog::test::runCli(step, dir.path());
        ASSERT_EQ(run.status, 0) << step[2] << ": " << run.err;
    }
    // Comparing the two maps checks that both hold the same tables with the same number of rows in
    // each.
    EXPECT_EQ(rowCounts(demo), rowCounts(mdb));

    // Both meets, with swims, relay legs and splits; the registration's three clubs and UN.
    EXPECT_EQ(count(demo, "SELECT COUNT(*) FROM Meets"), 2);
    // Four clubs: the three from the registration and the unattached club UN.
    EXPECT_EQ(count(demo, "SELECT COUNT(*) FROM Clubs"), 4);
    EXPECT_GT(count(demo, "SELECT COUNT(*) FROM Relay"), 0);
    // A swim with a nonzero SplitEventKey is a split of another swim, so at least one split has
    // come in.
    EXPECT_GT(count(demo, "SELECT COUNT(*) FROM Events WHERE SplitEventKey <> 0"), 0);
    // The build's working file is gone once the demo is finished.
    EXPECT_FALSE(fs::exists(dir / "demo" / "Demo.building.mdb"));
}

TEST(DemoDistrictTest, ADemoMadeBeforeIsKeptAsItIs) {
    wavelog::test::TempDir dir;
    const fs::path demo = DemoDistrict::build(samples(), dir.path());
    {
        db::dBase db;
        ASSERT_TRUE(db.openDB(demo.string()));
        // The connection closes at the end of this block, so the change is on disk before the
        // second build looks at the folder.
        db.execute("UPDATE Meets SET MeetName = 'Tried out' WHERE MeetKey = 1");
    }
    // A second build finds the demo already there, returns the same path and does not make it
    // again.
    EXPECT_EQ(DemoDistrict::build(samples(), dir.path()), demo);
    EXPECT_EQ(count(demo, "SELECT COUNT(*) FROM Meets WHERE MeetName = 'Tried out'"), 1)
        << "the user's own changes to the demo stay";
}

TEST(DemoDistrictTest, AMissingSampleIsNamedAndLeavesNoDemoBehind) {
    wavelog::test::TempDir dir;
    const fs::path partial = dir / "samples";
    // The copy keeps the shared samples folder whole while this test removes one file from it.
    fs::copy(samples(), partial, fs::copy_options::recursive);
    fs::remove(partial / "bluegrass-champs.mt4"); // read last: the earlier steps have written by then

    try {
        DemoDistrict::build(partial, dir / "demo");
        // Reached only if the build returns, that is, if it makes a demo without the meet file.
        FAIL() << "a demo without its meet file";
    } catch (const std::exception& e) {
        // The error names the missing file.
        EXPECT_NE(std::string(e.what()).find("bluegrass-champs.mt4"), std::string::npos) << e.what();
    }
    // Neither the finished demo nor its working file is left behind after the failure.
    EXPECT_FALSE(fs::exists(dir / "demo" / "Demo.mdb"));
    EXPECT_FALSE(fs::exists(dir / "demo" / "Demo.building.mdb"));
}

TEST(DemoDistrictTest, TheDefaultFolderIsTheUsersDataFolder) {
    struct Case {
        std::optional<std::string> dataHome;
        std::string expected;
    };
    // An absolute XDG_DATA_HOME is used as it is; a relative one is ignored, just as an unset one
    // is, and the folder falls back to HOME/.local/share.
    for (const Case& c :
         {Case{"/data/u", "/data/u/wavelog/demo"}, Case{"relative/data", "/home/u/.local/share/wavelog/demo"},
          Case{std::nullopt, "/home/u/.local/share/wavelog/demo"}}) {
        // Both variables are set anew in each pass and restored when the pass ends, so no case
        // sees what the case before it set.
        ScopedVariable home("HOME", "/home/u");
        ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(DemoDistrict::defaultFolder(), fs::path(c.expected)) << c.dataHome.value_or("(unset)");
    }
}

} // namespace
} // namespace wavelog::import
