// The report commands end to end: a small database, a meet file, and the files they write into the
// working folder.
#include "cli/OneSwimDistrict.h"
#include "db/Dates.h"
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

// Each test gets a new temporary folder holding the district built as "results". The tests use
// results.mdb and zone.mt4 from that folder.
class ReportCommandsTest : public ::testing::Test {
protected:
    ReportCommandsTest() { makeOneSwimDistrict(m_dir.path(), "results"); }

    // Runs the command line in the test's folder; returns its exit status.
    int run(const std::string& arguments) {
        // The shell first changes into the test folder, so relative meet files and every file the
        // tool writes resolve there. The arguments are pasted unquoted, so the shell splits them,
        // and characters such as & must be escaped by the caller. Each run overwrites out.txt and
        // err.txt, so read them before the next run.
        const std::string command = "cd '" + m_dir.path().string() + "' && '" WAVELOG_CLI_PATH "' --db results.mdb " +
                                    arguments + " > out.txt 2> err.txt";
        // WEXITSTATUS takes the tool's exit code out of the wait status that std::system returns.
        return WEXITSTATUS(std::system(command.c_str()));
    }
    std::string output() { return readFile(m_dir / "out.txt"); }
    std::string errors() { return readFile(m_dir / "err.txt"); }

    wavelog::test::TempDir m_dir;
};

TEST_F(ReportCommandsTest, RankPrintsPlacesForPeopleAndCsvForSpreadsheets) {
    {
        // A tie with Ann, and a split of a 100 equal to her time: both placed 1, the split said so.
        db::dBase db;
        // The braces end db before the first run, so the rows are written before the command line
        // opens the database.
        ASSERT_TRUE(db.openDB((m_dir / "results.mdb").string()));
        db.execute("INSERT INTO Swimmers (Firstname, Lastname, Sex, Birthday, ClubKey, Initials) "
                   "VALUES ('Bea', 'Baker', 'F', '2001-06-01', 1, 'BB'), ('Cy', 'Cole', 'F', '2001-06-01', 1, 'CC')");
        // Bea has a 100 at 105.32, which is 1:05.32, and a 50 split of 29.87, the same time as
        // Ann's 50. Cy has a slower 31.5.
        db.execute("INSERT INTO Events (StrokeKey, Distance, CourseKey, SwimmerKey, MeetKey, ClubKey, SwimTime, "
                   "SplitEventKey) VALUES (1, 100, 1, 2, 1, 1, 105.32, 0), (1, 50, 1, 2, 1, 1, 29.87, 2), "
                   "(1, 50, 1, 3, 1, 1, 31.5, 0)");
    }
    // Ages come from the same function the tool uses, on the meet day 2013-03-02, so the expected
    // rows follow its rule rather than a hand-worked age.
    const auto age = [](const db::Date& birthday) {
        return std::to_string(db::twoDigitYearAge(birthday, db::Date{2013, 3, 2}));
    };
    ASSERT_EQ(run("rank --stroke Free --distance 50 --sex F --ages 11-12 --course YDS --csv"), 0) << errors();
    // Rows end in CRLF. The two 29.87 times both take place 1 and the next swimmer is placed 3,
    // not 2. From is split for a time taken from inside a longer swim.
    EXPECT_EQ(output(), "Place,Name,Age,Club,Time,Meet,Date,From\r\n"
                        "1,Ann Archer," +
                            age({2001, 3, 1}) +
                            ",AAA,29.87,Spring Open,03-02-2013,swim\r\n"
                            "1,Bea Baker," +
                            age({2001, 6, 1}) +
                            ",AAA,29.87,Spring Open,03-02-2013,split\r\n"
                            "3,Cy Cole," +
                            age({2001, 6, 1}) + ",AAA,31.50,Spring Open,03-02-2013,swim\r\n");
    ASSERT_EQ(run("rank --stroke Free --distance 100 --sex F --ages 11-12 --course YDS"), 0) << errors();
    EXPECT_NE(output().find("Place  Name"), std::string::npos) << output();
    EXPECT_NE(output().find("1:05.32"), std::string::npos) << output();
    ASSERT_EQ(run("rank --stroke Back --distance 50 --sex F --ages 11-12 --course YDS"), 0) << errors();
    // An empty ranking still exits 0 and prints a sentence rather than nothing.
    EXPECT_NE(output().find("No times for this ranking."), std::string::npos) << output();
    EXPECT_NE(run("rank --stroke Free --distance 50 --sex F --ages 11-12 --course MILES"), 0);
    // Exactly one line on stderr, listing the accepted courses.
    EXPECT_EQ(errors(), "error: --course MILES: use YDS, LCM or SCM\n");
}

// What the ranking cannot answer is refused with the accepted values, never ranked as freestyle or
// as nobody without a word; the short forms people type are taken.
TEST_F(ReportCommandsTest, RankRefusesWhatItCannotAnswer) {
    const std::string rest = " --distance 50 --sex F --ages 11-12 --course YDS";
    // The short form and the long form both rank as Free; finding Archer shows Ann's 50 was
    // ranked.
    for (const char* stroke : {"FR", "freestyle"}) {
        ASSERT_EQ(run(std::string("rank --stroke ") + stroke + rest), 0) << stroke << errors();
        EXPECT_NE(output().find("Archer"), std::string::npos) << stroke;
    }
    // In the C++ text \\& becomes \& in the shell, so bash passes a literal & instead of running
    // the tool in the background.
    for (const char* ages : {"12\\&U", "11\\&O", "Open", "senior"}) {
        ASSERT_EQ(run(std::string("rank --stroke Free --distance 50 --sex f --course YDS --ages ") + ages), 0)
            << ages << errors();
        EXPECT_NE(output().find("Archer"), std::string::npos) << ages;
    }
    struct Case {
        const char* args;
        const char* error;
    };
    // Each case has one wrong flag. The other flags use accepted short forms such as BK, Brst and
    // Fly, so the error must name the wrong one: 51 is not a distance on the list, X is not a sex,
    // and 12-11 is a range given backwards.
    const Case cases[] = {
        {"--stroke Butterfly --distance 51 --sex F --ages 11-12 --course YDS",
         "error: --distance 51: use 25, 50, 100, 200, 400, 500, 800, 1000, 1500 or 1650\n"},
        {"--stroke xyz --distance 50 --sex F --ages 11-12 --course YDS",
         "error: --stroke xyz: use Free, Back, Breast, Fly, IM, Free Relay or Medley Relay\n"},
        {"--stroke BK --distance 50 --sex X --ages 11-12 --course YDS", "error: --sex X: use F or M\n"},
        {"--stroke Brst --distance 50 --sex M --ages 12-11 --course YDS",
         "error: --ages 12-11: use an age range such as 11-12, a single age such as 13, 8&U, 15&O, Senior or Open\n"},
        {"--stroke Fly --distance 50 --sex M --ages Masters --course YDS",
         "error: --ages Masters: use an age range such as 11-12, a single age such as 13, 8&U, 15&O, Senior or "
         "Open\n"},
    };
    for (const auto& c : cases) {
        // Exit status exactly 1, and stderr holds only the one expected line.
        EXPECT_EQ(run(std::string("rank ") + c.args), 1) << c.args;
        EXPECT_EQ(errors(), c.error) << c.args;
    }
}

TEST_F(ReportCommandsTest, MeetCommandsWriteTheirFilesIntoTheWorkingFolder) {
    // The pages go under --out, creating site/new. The key and text files are written into the
    // working folder itself, with CRLF endings and tab-separated fields in swtext.txt.
    ASSERT_EQ(run("web-pages zone.mt4 --out site/new"), 0) << errors(); // the folders are made
    EXPECT_TRUE(std::filesystem::exists(m_dir / "site" / "new" / "frset.htm"));
    EXPECT_EQ(readFile(m_dir / "girlkeys.txt"), " 1 \r\n");
    EXPECT_NE(readFile(m_dir / "swtext.txt").find("Ann Archer\tAAA\t29.87\tSpring Open\t03-02-2013\r\n"),
              std::string::npos);

    ASSERT_EQ(run("zone zone.mt4 --top 3 --report report.txt"), 0) << errors();
    EXPECT_EQ(readFile(m_dir / "zoneswim.txt"), " 1 \r\n");
    EXPECT_NE(readFile(m_dir / "report.txt").find("Ann Archer 12 (1)"), std::string::npos);

    // --top3 prints the lists to stdout and also leaves topkeys.txt.
    ASSERT_EQ(run("print-events zone.mt4 --top3"), 0) << errors();
    EXPECT_NE(output().find("Ann Archer 12"), std::string::npos);
    EXPECT_EQ(readFile(m_dir / "topkeys.txt"), " 1 \r\n");

    // It reads girlkeys.txt written by web-pages above, so the order of these runs matters. The
    // .tea file takes the key file's name and begins with first name and last name on CRLF lines.
    ASSERT_EQ(run("team-file girlkeys.txt --course YDS"), 0) << errors();
    EXPECT_EQ(readFile(m_dir / "girlkeys.tea").substr(0, 13), "Ann\r\nArcher\r\n");
}

TEST_F(ReportCommandsTest, ErrorsAreOneLineAndFail) {
    EXPECT_NE(run("zone missing.mt4"), 0);
    // The error is one line: the file, then the reason.
    EXPECT_EQ(errors(), "error: missing.mt4: no such meet file\n");
    wavelog::test::writeFile(m_dir / "bad.txt", " 1 \r\n one \r\n");
    EXPECT_NE(run("team-file bad.txt --course LCM"), 0);
    // The line number follows the file name. A bad key leaves no .tea file behind.
    EXPECT_EQ(errors(), "error: bad.txt:2: \"one\" is not a swimmer key\n");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "bad.tea"));
}

// The printed lists as a PDF file, read back with pdftotext; nothing is written when the file
// cannot be.
TEST_F(ReportCommandsTest, PrintEventsWritesThePagesAsPdf) {
    ASSERT_EQ(run("print-events zone.mt4 --pdf lists.pdf"), 0) << errors();
    // This needs pdftotext installed. The PDF is checked through its extracted text, not its
    // bytes.
    const std::string text = "cd '" + m_dir.path().string() + "' && pdftotext -layout lists.pdf lists.txt";
    ASSERT_EQ(std::system(text.c_str()), 0) << "pdftotext could not read the PDF";
    EXPECT_NE(readFile(m_dir / "lists.txt").find("Ann Archer"), std::string::npos) << readFile(m_dir / "lists.txt");

    ASSERT_EQ(run("zone zone.mt4 --report-pdf zone.pdf"), 0) << errors();
    const std::string zoneText = "cd '" + m_dir.path().string() + "' && pdftotext -layout zone.pdf zone.txt";
    ASSERT_EQ(std::system(zoneText.c_str()), 0);
    EXPECT_NE(readFile(m_dir / "zone.txt").find("Ann Archer 12 (1)"), std::string::npos)
        << readFile(m_dir / "zone.txt");

    // A missing folder is an error that names the path.
    EXPECT_NE(run("print-events zone.mt4 --pdf no-such-folder/lists.pdf"), 0);
    EXPECT_NE(errors().find("no-such-folder/lists.pdf"), std::string::npos) << errors();
    // --pdf together with --out is refused, and no PDF is written.
    EXPECT_NE(run("print-events zone.mt4 --pdf a.pdf --out a.txt"), 0);
    EXPECT_FALSE(std::filesystem::exists(m_dir / "a.pdf"));
}

} // namespace
} // namespace wavelog::cli::test
