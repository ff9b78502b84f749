// The report commands end to end: a small database, a meet file, and the files they write into the
// working folder.
#include "db/Schema.h"
#include "db/dBase.h"
#include "support/TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace wavelog::cli::test {
namespace {

using wavelog::test::readFile;

class ReportCommandsTest : public ::testing::Test {
protected:
    ReportCommandsTest() {
        db::dBase db;
        db.createDB((m_dir / "results").string());
        db::Schema::createAll(db);
        db.execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES ('AAA', 'Sharks')");
        db.execute("INSERT INTO Meets (MeetName, MeetDate, CourseKey) VALUES ('Spring Open', '2013-03-02', 1)");
        db.execute("INSERT INTO Swimmers (Firstname, Lastname, Sex, Birthday, ClubKey, Initials) "
                   "VALUES ('Ann', 'Archer', 'F', '2001-03-01', 1, 'AA')");
        db.execute("INSERT INTO Events (StrokeKey, Distance, CourseKey, SwimmerKey, MeetKey, ClubKey, SwimTime, "
                   "SplitEventKey) VALUES (1, 50, 1, 1, 1, 1, 29.87, 0)");
        std::filesystem::copy_file(wavelog::test::testDataDir() / "meet-reports" / "zone.mt4", m_dir / "zone.mt4");
    }

    // Runs the command line in the test's folder; returns its exit status.
    int run(const std::string& arguments) {
        const std::string command = "cd '" + m_dir.path().string() + "' && '" WAVELOG_CLI_PATH "' --db results.mdb " +
                                    arguments + " > out.txt 2> err.txt";
        return WEXITSTATUS(std::system(command.c_str()));
    }
    std::string output() { return readFile(m_dir / "out.txt"); }
    std::string errors() { return readFile(m_dir / "err.txt"); }

    wavelog::test::TempDir m_dir;
};

TEST_F(ReportCommandsTest, RankPrintsTheGridAsTabSeparatedRows) {
    ASSERT_EQ(run("rank --stroke Free --distance 50 --sex F --ages 11-12 --course YDS"), 0) << errors();
    EXPECT_EQ(output(), "Swimmerkey\tFirstname\tLastname\tClubCode\tMinOfSwimTime\tDistance\tstrokeName\tMeetName\t"
                        "MeetDate\n1\tAnn\tArcher\tAAA\t29.87\t50\tFree\tSpring Open\t2013-03-02\n");
    EXPECT_NE(run("rank --stroke Free --distance 50 --sex F --ages 11-12 --course MILES"), 0);
    EXPECT_EQ(errors(), "error: --course MILES: use YDS, LCM or SCM\n");
}

TEST_F(ReportCommandsTest, MeetCommandsWriteTheirFilesIntoTheWorkingFolder) {
    std::filesystem::create_directory(m_dir / "site");
    ASSERT_EQ(run("web-pages zone.mt4 --out site"), 0) << errors();
    EXPECT_TRUE(std::filesystem::exists(m_dir / "site" / "frset.htm"));
    EXPECT_EQ(readFile(m_dir / "girlkeys.txt"), " 1 \r\n");
    EXPECT_NE(readFile(m_dir / "swtext.txt").find("Ann Archer\tAAA\t29.87\tSpring Open\t03-02-2013\r\n"),
              std::string::npos);

    ASSERT_EQ(run("zone zone.mt4 --top 3 --report report.txt"), 0) << errors();
    EXPECT_EQ(readFile(m_dir / "zoneswim.txt"), " 1 \r\n");
    EXPECT_NE(readFile(m_dir / "report.txt").find("Ann Archer 12 (1)"), std::string::npos);

    ASSERT_EQ(run("print-events zone.mt4 --top3"), 0) << errors();
    EXPECT_NE(output().find("Ann Archer 12"), std::string::npos);
    EXPECT_EQ(readFile(m_dir / "topkeys.txt"), " 1 \r\n");

    ASSERT_EQ(run("team-file girlkeys.txt --course YDS"), 0) << errors();
    EXPECT_EQ(readFile(m_dir / "girlkeys.tea").substr(0, 13), "Ann\r\nArcher\r\n");
}

TEST_F(ReportCommandsTest, ErrorsAreOneLineAndFail) {
    EXPECT_NE(run("zone missing.mt4"), 0);
    EXPECT_EQ(errors(), "error: missing.mt4: no such meet file\n");
    wavelog::test::writeFile(m_dir / "bad.txt", " 1 \r\n one \r\n");
    EXPECT_NE(run("team-file bad.txt --course LCM"), 0);
    EXPECT_EQ(errors(), "error: bad.txt:2: \"one\" is not a swimmer key\n");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "bad.tea"));
}

} // namespace
} // namespace wavelog::cli::test
