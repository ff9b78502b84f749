/*
 * Checks that Setup reads and writes each setting straight through to an INI file, and falls back
 * to fixed defaults when the file or key is absent. The fixture gives each test a fresh folder and
 * a Setup aimed at a wavelog.ini that does not yet exist there. Tests compare getter results with
 * raw getProfile lookups and with the file's exact bytes. The static helpers databaseFile and
 * stripend are checked on their own.
 */
#include "settings/Setup.h"

#include "settings/ProgramFolder.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wavelog::settings {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;
using namespace std::string_literals;

class SetupTest : public ::testing::Test {
protected:
    TempDir m_dir;
    // Declared after m_dir so the folder exists when this path is built, because members are
    // constructed in declaration order.
    settings::Setup m_setup{m_dir / "wavelog.ini"};
};

TEST_F(SetupTest, DefaultsWithoutSettingsFile) {
    EXPECT_EQ(m_setup.getPath(), "");
    EXPECT_EQ(m_setup.getFileName(), "Swimdata");
    EXPECT_EQ(m_setup.getLSC(), "KV");
    EXPECT_EQ(m_setup.getDataPath(), "");
    EXPECT_EQ(m_setup.getFormatYear(), "2000");
    EXPECT_EQ(m_setup.getAthleteFilename(), "athlete3");
    // A relative name: the database is looked for in the current folder.
    EXPECT_EQ(m_setup.databaseFile(), std::filesystem::path("Swimdata.mdb"));
    EXPECT_FALSE(std::filesystem::exists(m_setup.iniFile()));
}

TEST_F(SetupTest, EachSettingHasItsSectionAndKey) {
    struct Case {
        // Setters and getters alike are called through a const Setup&, so each must be callable on
        // a const instance.
        std::function<bool(const settings::Setup&, std::string_view)> write;
        std::function<std::string(const settings::Setup&)> read;
        const char* section;
        const char* key;
    };
    const std::vector<Case> cases = {
        {&settings::Setup::setPath, &settings::Setup::getPath, "Database", "Path"},
        {&settings::Setup::setFilename, &settings::Setup::getFileName, "Database", "Filename"},
        {&settings::Setup::setLSC, &settings::Setup::getLSC, "Database", "LSC"},
        {&settings::Setup::putDataPath, &settings::Setup::getDataPath, "Database", "Datapath"},
        {&settings::Setup::setFmtyear, &settings::Setup::getFormatYear, "Year", "Format"},
    };
    for (const auto& c : cases) {
        // Each key gets a distinct value, so a setter that wrote under another key's name would
        // fail the check against its own.
        const std::string value = std::string("value of ") + c.key;
        ASSERT_TRUE(c.write(m_setup, value)) << c.key;
        EXPECT_EQ(c.read(m_setup), value) << c.key;
        // Reading back by raw section and key, with a fallback no setter writes, pins down exactly
        // where the value was stored.
        EXPECT_EQ(m_setup.getProfile(c.section, c.key, "missing"), value) << c.key;
    }
    // Setup keeps nothing itself: a second instance sees what the first wrote.
    EXPECT_EQ(settings::Setup(m_dir / "wavelog.ini").getLSC(), "value of LSC");
}

TEST_F(SetupTest, ReadsFileWrittenByAnotherProgram) {
    // Section and key names differ in case from the ones Setup writes, and the path keeps its
    // trailing backslash; the lower-case value of lsc comes back unchanged.
    writeFile(m_dir / "wavelog.ini",
              "[DATABASE]\r\npath=D:\\swim\\\r\nFILENAME=Results\r\nlsc=ne\r\n[year]\r\nformat=1999\r\n");
    EXPECT_EQ(m_setup.databaseFile(), std::filesystem::path("D:\\swim\\Results.mdb"));
    EXPECT_EQ(m_setup.getLSC(), "ne");
    EXPECT_EQ(m_setup.getAthleteFilename(), "Athlete2");
}

TEST_F(SetupTest, AthleteFilenameFollowsFormatYear) {
    struct Case {
        const char* year;
        const char* expected;
    };
    // 1999 maps to Athlete2 and 2000 to athlete3, while any other year, empty included, gives an
    // empty name; the padded " 1999 " shows that surrounding spaces are ignored.
    for (const auto& c : {Case{"1999", "Athlete2"}, Case{"2000", "athlete3"}, Case{"2001", ""}, Case{"", ""},
                          Case{" 1999 ", "Athlete2"}}) {
        ASSERT_TRUE(m_setup.setFmtyear(c.year));
        EXPECT_EQ(m_setup.getAthleteFilename(), c.expected) << "year '" << c.year << "'";
    }
}

TEST_F(SetupTest, PrinterSectionsShareTheFile) {
    ASSERT_TRUE(m_setup.setLSC("NE"));
    ASSERT_TRUE(m_setup.putProfile("Labels", "Rows", "10"));
    EXPECT_EQ(m_setup.getProfile("labels", "rows", ""), "10");
    // The whole file is compared. Sections appear in the order they were first written, names keep
    // the case they were written with, and lines end in CRLF.
    EXPECT_EQ(readFile(m_setup.iniFile()), "[Database]\r\nLSC=NE\r\n[Labels]\r\nRows=10\r\n");
}

TEST_F(SetupTest, FailedWriteIsNotAnErrorAndReadsGiveDefault) {
    // The folder gone is never created, so each write fails and the setter returns false instead
    // of throwing.
    settings::Setup setup(m_dir / "gone" / "wavelog.ini");
    EXPECT_FALSE(setup.setLSC("NE"));
    EXPECT_FALSE(setup.setPath("D:\\swim\\"));
    EXPECT_EQ(setup.getLSC(), "KV");
    EXPECT_EQ(setup.databaseFile(), std::filesystem::path("Swimdata.mdb"));
}

TEST(SetupDatabaseFile, JoinsFolderAndRootName) {
    struct Case {
        const char* folder;
        const char* root;
        const char* expected;
    };
    // A folder ending in either separator is used as it stands. D:\swim gains a backslash, while
    // /home/keeper/swim and data gain a slash before the root name and .mdb.
    for (const auto& c : {
             Case{"", "Swimdata", "Swimdata.mdb"},
             Case{"D:\\swim\\", "Results", "D:\\swim\\Results.mdb"},
             Case{"D:\\swim", "Results", "D:\\swim\\Results.mdb"},
             Case{"/home/keeper/swim/", "Results", "/home/keeper/swim/Results.mdb"},
             Case{"/home/keeper/swim", "Results", "/home/keeper/swim/Results.mdb"},
             Case{"/mnt/d/swim\\", "Results", "/mnt/d/swim\\Results.mdb"},
             Case{"data", "Results", "data/Results.mdb"},
         }) {
        EXPECT_EQ(settings::Setup::databaseFile(c.folder, c.root), std::filesystem::path(c.expected)) << c.folder;
    }
}

TEST(SetupStripend, CutsAtFirstNul) {
    // The s suffix keeps the embedded NULs in the std::string; a plain literal would already end
    // at the first one.
    EXPECT_EQ(settings::Setup::stripend("KV\0\0\0"s), "KV");
    EXPECT_EQ(settings::Setup::stripend("\0KV"s), "");
    EXPECT_EQ(settings::Setup::stripend("no nul"), "no nul");
    EXPECT_EQ(settings::Setup::stripend(""), "");
}

TEST(ProgramFolder, HoldsTheRunningExecutable) {
    const auto folder = programFolder();
    EXPECT_TRUE(std::filesystem::exists(folder / "wavelog_tests_settings"));
    EXPECT_EQ(settings::Setup::forProgram().iniFile(), folder / "wavelog.ini");
}

} // namespace
} // namespace wavelog::settings
