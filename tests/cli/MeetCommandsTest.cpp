// End-to-end runs of meet-info and import-meet on a meet folder written by the test.
#include "db/Schema.h"
#include "db/dBase.h"
#include "import/MeetRecordWriter.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace wavelog::test {
namespace {

// Builds d.mdb directly with the full schema, one club ABC and one swimmer SMITH, ANN. It then
// writes a meet folder through MeetFolder, which the tests read as SPRING.mt4. That meet has two
// events and two athletes: Ann of ABC with prelim and final times in event 1, and Eve of club QRS,
// unknown to the database, with a prelim only. Each test runs wavelog-cli in that folder and reads
// table counts back with rows() after each run. The runs check meet-info's listing and refusals,
// the dry-run, unconfirmed and committed paths of import-meet, import-sdif's checks, and meets
// with delete-meet.
class CliMeet : public ::testing::Test {
protected:
    void SetUp() override {
        {
            // The database is opened in its own block so this handle is gone before any CLI run
            // opens d.mdb.
            db::dBase db;
            // Given "d", this creates the d.mdb that rows() and the --db arguments name.
            db.createDB((dir / "d").string());
            db::Schema::createAll(db);
            db.execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES ('ABC', 'Alpha Swim')");
            // ClubKey 1 is the club inserted just above, the first row of Clubs.
            db.execute("INSERT INTO Swimmers (Lastname, Firstname, Name, ClubKey, Sex) VALUES ('SMITH', 'ANN', "
                       "'SMITH, ANN', 1, 'F')");
        }
        // meet-info prints this event as "Girl's  11- 12 100 YDS Free".
        folder.addEvent({1, "F", 11, 12, 100, "Free"});
        folder.addEvent({2, "M", 0, 10, 50, "Butterfly"});
        const int ann = folder.addAthlete({.first = "ANN", .last = "SMITH", .club = "ABC"});
        folder.addEntry(ann, {.event = 1, .prelim = 65.32f, .finals = 64.10f});
        const int eve = folder.addAthlete({.first = "EVE", .last = "NEWMAN", .club = "QRS"});
        // Eve has no final time, and her club QRS exists nowhere in the database.
        folder.addEntry(eve, {.event = 1, .prelim = 70.0f});
        folder.write(dir.path());
    }

    // The table name is pasted into the SQL, and the tests pass only literal table names.
    std::int64_t rows(const std::string& table) {
        db::dBase db;
        EXPECT_TRUE(db.openDB((dir / "d.mdb").string()));
        return db::asInt(db.scalar("SELECT count(*) FROM " + table));
    }

    TempDir dir;
    MeetFolder folder;
};

TEST_F(CliMeet, MeetInfoListsTheHeadingAndEvents) {
    const auto result = runCli({"meet-info", "SPRING.mt4"}, dir.path());
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("Spring Invitational"), std::string::npos) << result.out;
    // The heading's date is printed as month-day-year.
    EXPECT_NE(result.out.find("05-12-2001"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("Girl's  11- 12 100 YDS Free"), std::string::npos) << result.out;
    // The second event's lower age of 0 shows as "10&U", and Butterfly is shortened to Fly.
    EXPECT_NE(result.out.find("Boy's  10&U 50 YDS Fly"), std::string::npos) << result.out;

    writeFile(dir / "notes.mt4", "Some notes\r\n");
    // A results file chosen by mistake is refused by its size, without being read.
    writeFile(dir / "huge.mt4", std::string(2 * 1024 * 1024, 'x'));
    // A folder is given a meet file's name so that meet-info meets a path that is not a file.
    std::filesystem::create_directory(dir / "folder.mt4");
    for (const char* bad : {"notes.mt4", "missing.mt6", "huge.mt4", "folder.mt4"}) {
        const auto refused = runCli({"meet-info", bad}, dir.path());
        EXPECT_NE(refused.status, 0);
        // rfind at position 0 checks that the message starts with "error: " followed by the file
        // name.
        EXPECT_EQ(refused.err.rfind(std::string("error: ") + bad, 0), 0u) << refused.err;
    }
}

TEST_F(CliMeet, ImportMeetDryRunUnconfirmedAndCommitted) {
    const auto dry =
        runCli({"--db", "d.mdb", "import-meet", "SPRING.mt4", "--dry-run", "--times", "prelim"}, dir.path());
    // A dry run ends with status 3 and rolls everything back. Only one swim is counted, and QRS is
    // reported on stderr.
    ASSERT_EQ(dry.status, 3) << dry.err;
    EXPECT_NE(dry.out.find("Individual swims: 1"), std::string::npos) << dry.out;
    EXPECT_NE(dry.out.find("Rolled back (dry run)"), std::string::npos) << dry.out;
    EXPECT_NE(dry.err.find("QRS"), std::string::npos) << dry.err;
    EXPECT_EQ(rows("Meets"), 0);

    // No terminal to ask and no --yes: rolled back, and said so.
    const auto unconfirmed = runCli({"--db", "d.mdb", "import-meet", "SPRING.mt4"}, dir.path());
    EXPECT_EQ(unconfirmed.status, 3);
    EXPECT_NE(unconfirmed.out.find("give --yes"), std::string::npos) << unconfirmed.out;
    // The unconfirmed run stores no swims either.
    EXPECT_EQ(rows("Events"), 0);

    // The alias maps QRS to ABC so Eve's swim is kept, and --name and --date replace the heading's
    // values.
    const auto stored = runCli({"--db", "d.mdb", "import-meet", "SPRING.mt4", "--yes", "--alias", "QRS=ABC", "--name",
                                "Spring Open", "--date", "05-13-2001"},
                               dir.path());
    ASSERT_EQ(stored.status, 0) << stored.err;
    EXPECT_NE(stored.out.find("Committed"), std::string::npos) << stored.out;
    EXPECT_EQ(rows("Swimmers"), 2); // EVE, added as unmatched at Close
    // Both swims are stored once QRS is aliased.
    EXPECT_EQ(rows("Events"), 2);
    EXPECT_EQ(rows("Meets"), 1);

    const auto badDate =
        runCli({"--db", "d.mdb", "import-meet", "SPRING.mt4", "--yes", "--date", "13-45-2001"}, dir.path());
    EXPECT_NE(badDate.status, 0);
    EXPECT_NE(badDate.err.find("not a date"), std::string::npos) << badDate.err;
    EXPECT_EQ(rows("Meets"), 1);
}

TEST_F(CliMeet, ImportSdifRefusesAFileThatIsNotSdifFirstAndTellsOfNulBytes) {
    writeFile(dir / "notes.cl2", "Some notes\r\nand more\r\n");
    const auto refused = runCli({"--db", "d.mdb", "import-sdif", "notes.cl2", "--yes"}, dir.path());
    // A file that does not start as SDIF is refused with status 1.
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err.rfind("error: notes.cl2: Not a USS SDI File", 0), 0u) << refused.err;

    // One D0 record of the sample with a NUL byte in its name field.
    std::string sample =
        readFile(std::filesystem::path(WAVELOG_TEST_DATA) / ".." / ".." / "samples" / "bluegrass-sprint.cl2");
    // The search includes the newline so the match is a record at the start of a line. The offset
    // below counts from that newline.
    const auto d0 = sample.find("\nD0");
    ASSERT_NE(d0, std::string::npos);
    sample[d0 + 20] = '\0';
    writeFile(dir / "nul.cl2", sample);
    const auto warned =
        runCli({"--db", "d.mdb", "import-sdif", "nul.cl2", "--add-unmatched", "--unattached", "--dry-run"}, dir.path());
    // As a dry run this ends with status 3. The NUL byte is reported on stderr and counted in the
    // summary on stdout.
    EXPECT_EQ(warned.status, 3) << warned.err;
    EXPECT_NE(warned.err.find("1 record of nul.cl2 held NUL bytes"), std::string::npos) << warned.err;
    EXPECT_NE(warned.out.find("NUL bytes:        1 records"), std::string::npos) << warned.out;
}

TEST_F(CliMeet, MeetsListsKeysAndDeleteMeetTakesTheImportBack) {
    // With the alias both swims are stored, and Eve is added as a new swimmer.
    ASSERT_EQ(runCli({"--db", "d.mdb", "import-meet", "SPRING.mt4", "--yes", "--alias", "QRS=ABC"}, dir.path()).status,
              0);
    const auto listed = runCli({"--db", "d.mdb", "meets"}, dir.path());
    ASSERT_EQ(listed.status, 0) << listed.err;
    // The row gives the meet key 1, its date, its 2 swims and its name.
    EXPECT_NE(listed.out.find("     1  05-12-2001       2  Spring Invitational"), std::string::npos) << listed.out;

    // Without --yes and without a terminal: told what would go, nothing deleted.
    const auto asked = runCli({"--db", "d.mdb", "delete-meet", "1"}, dir.path());
    EXPECT_EQ(asked.status, 3);
    // The 2 swims `meets` lists, in the desktop program's words.
    EXPECT_NE(asked.out.find("Spring Invitational: 2 swims, 0 splits and lead-offs, 0 relay legs, 1 swimmers the "
                             "import added"),
              std::string::npos)
        << asked.out;
    EXPECT_EQ(rows("Events"), 2);

    const auto deleted = runCli({"--db", "d.mdb", "delete-meet", "1", "--yes"}, dir.path());
    ASSERT_EQ(deleted.status, 0) << deleted.err;
    EXPECT_EQ(rows("Meets"), 0);
    EXPECT_EQ(rows("Events"), 0);
    // Deleting the meet also removes the swimmer its import added.
    EXPECT_EQ(rows("Swimmers"), 1); // EVE, added by the import, went with it; ANN stays

    const auto unknown = runCli({"--db", "d.mdb", "delete-meet", "7", "--yes"}, dir.path());
    // An unknown key is refused with status 1.
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.err.find("no meet of key 7"), std::string::npos) << unknown.err;
}

} // namespace
} // namespace wavelog::test
