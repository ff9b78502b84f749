// wavelog-cli config, run from a portable copy of the tool in a folder of the test's own, so that
// the settings it writes are the test's and not the build's.
#include "settings/ProgramFolder.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace wavelog::test {
namespace {

namespace fs = std::filesystem;

class CliConfig : public ::testing::Test {
protected:
    CliConfig() {
        fs::create_directories(m_dir / "bin");
        fs::copy_file(WAVELOG_CLI_PATH, m_program);
        fs::copy_file(fs::path(WAVELOG_CLI_PATH).parent_path() / "lsclist.dat", m_dir / "bin" / "lsclist.dat");
        // The marker is written empty; the tool is expected to look only at whether it exists.
        writeFile(m_dir / "bin" / settings::portableMarker, "");
    }

    CliResult config(std::vector<std::string> args) {
        args.insert(args.begin(), "config");
        // Runs in the temp folder, so a relative name such as district is resolved there.
        return runProgram(m_program, args, m_dir.path());
    }

    TempDir m_dir;
    // Must stay declared after m_dir: members initialize in declaration order, so m_dir exists by
    // the time this path is built.
    fs::path m_program = m_dir / "bin" / "wavelog-cli";
};

TEST_F(CliConfig, ShowsTheDefaultsThenSetsEachSettingWhereTheProgramsReadIt) {
    auto shown = config({});
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_NE(shown.out.find("Settings file: " + (m_dir / "bin" / "wavelog.ini").string()), std::string::npos)
        << shown.out;
    EXPECT_NE(shown.out.find("Swimdata.mdb  (no such file yet)"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("LSC:           KV"), std::string::npos) << shown.out;

    ASSERT_EQ(runProgram(m_program, {"create", "district"}, m_dir.path()).status, 0);
    // The name is given without .mdb; the Database line must show it resolved to district.mdb in
    // the working folder.
    auto set = config({"--database", "district", "--lsc", "PC", "--format-year", "1999"});
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_NE(set.out.find("Database:      " + (m_dir / "district.mdb").string() + "\n"), std::string::npos) << set.out;
    EXPECT_NE(set.out.find("LSC:           PC"), std::string::npos) << set.out;
    EXPECT_NE(set.out.find("Format year:   1999"), std::string::npos) << set.out;

    // Every other command now works on that database without --db, from any folder.
    fs::create_directories(m_dir / "elsewhere");
    // Runs from another folder and without --db, so the database can only come from the stored
    // setting.
    auto info = runProgram(m_program, {"info"}, m_dir / "elsewhere");
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find("district.mdb"), std::string::npos) << info.out;
}

TEST_F(CliConfig, RefusesWhatItCannotUseAndKeepsTheSettings) {
    ASSERT_EQ(runProgram(m_program, {"create", "district"}, m_dir.path()).status, 0);
    ASSERT_EQ(config({"--database", "district.mdb", "--lsc", "PC"}).status, 0);
    // A snapshot of the settings file: after every refused case the file must still be byte for
    // byte the same.
    const std::string before = readFile(m_dir / "bin" / "wavelog.ini");
    const struct {
        std::vector<std::string> args;
        std::string said;
    } cases[] = {
        {{"--database", "nowhere.mdb"}, "no such database file"},
        {{"--database", "bin"}, "is a folder"},
        {{"--lsc", "ZZ"}, "--lsc ZZ: not a district code"},
        {{"--format-year", "2001"}, "2001"},
    };
    for (const auto& c : cases) {
        auto result = config(c.args);
        // c.args.back() names the failing case in the message.
        EXPECT_EQ(result.status, 1) << c.args.back();
        EXPECT_EQ(result.err.rfind("error: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
    }
    EXPECT_EQ(readFile(m_dir / "bin" / "wavelog.ini"), before);
}

} // namespace
} // namespace wavelog::test
