// End-to-end runs of the registration, club page and maintenance commands of wavelog-cli.
#include "db/dBase.h"
#include "people/DbfFile.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace wavelog::test {
namespace {

using people::test::athleteFields;
using people::test::clubFields;
using people::test::writeDbf;

// Runs wavelog-cli end to end against a database that the constructor makes with the CLI's own
// create command. Before each command line, run() puts --db d.mdb and sets the test folder as the
// working directory. count() then reads the result back through a dBase handle it opens fresh. The
// tests cover the registration updates read from dbf files, the club pages, the two cleaning
// commands, compute-ages, compact, count-swimmers, import-emails and import-history. Status 3 is
// expected where a change needs confirmation but neither --yes nor a terminal gives it, and status
// 1 where a command refuses outright.
class CliMaintenanceCommands : public ::testing::Test {
protected:
    CliMaintenanceCommands() {
        // This makes d.mdb, the file run() and count() name. Only EXPECT is used here, so a failed
        // create is recorded while the constructor still goes on to make the uss folder.
        EXPECT_EQ(runCli({"create", "d"}, m_dir.path()).status, 0);
        // The registration dbf files of the first test are written into this folder, and
        // update-clubs and update-swimmers are pointed at it.
        std::filesystem::create_directory(m_dir / "uss");
    }
    CliResult run(std::vector<std::string> args) {
        // The global --db option has to come before the command name, so it is put at the front of
        // every argument list.
        args.insert(args.begin(), {"--db", "d.mdb"});
        return runCli(args, m_dir.path());
    }
    // A new handle is opened on each call so the count reflects what the last CLI run stored. It
    // returns the first value of the query as an integer, as with the count(*) queries below.
    std::int64_t count(const std::string& sql) {
        db::dBase db;
        EXPECT_TRUE(db.openDB((m_dir / "d.mdb").string()));
        return db::asInt(db.scalar(sql));
    }

    // runCli runs in this folder, so relative paths such as "uss" and "site/clubs.htm" resolve
    // inside it.
    TempDir m_dir;
};

TEST_F(CliMaintenanceCommands, RegistrationUpdateAndClubPages) {
    // The athlete's CLUB code ABC matches this club's CODE, which is what lets the join later in
    // this test find the swimmer's club.
    writeDbf(m_dir / "uss" / "Club3.dbf", clubFields(), {{{"CODE", "ABC"}, {"NAME", "Alpha"}}});
    writeDbf(m_dir / "uss" / "Athlete2.dbf", athleteFields(),
             {{{"USSID", "A1"}, {"L_NAME", "Smith"}, {"F_NAME", "Ann"}, {"SEX", "F"}, {"CLUB", "ABC"}}});
    auto clubs = run({"update-clubs", "uss"});
    ASSERT_EQ(clubs.status, 0) << clubs.err;
    EXPECT_NE(clubs.out.find("1 added"), std::string::npos) << clubs.out;
    EXPECT_TRUE(clubs.err.empty()) << clubs.err; // no progress line when stderr is no terminal

    auto missing = run({"update-swimmers", "uss", "--format-year", "2000"}); // athlete3 is not there
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.err.find("athlete3"), std::string::npos) << missing.err;
    // With --format-year 1999 the command reads the Athlete2.dbf written above, whereas 2000 sent
    // it looking for an athlete3 file.
    auto swimmers = run({"update-swimmers", "uss", "--format-year", "1999"});
    ASSERT_EQ(swimmers.status, 0) << swimmers.err;
    // The join counts 1 only if the swimmer got the ClubKey of club ABC from its CLUB field.
    EXPECT_EQ(count("SELECT count(*) FROM Swimmers s JOIN Clubs c ON c.ClubKey = s.ClubKey"), 1);

    // The folder is made; the pages for the web keep the USS number out, private ones show it.
    auto pages = run({"club-pages", "site/clubs.htm"});
    ASSERT_EQ(pages.status, 0) << pages.err;
    // The club page is named after the club code, in the folder of the index path given, which the
    // command made.
    std::string page = readFile(m_dir / "site" / "ABC.htm");
    EXPECT_NE(page.find("<tr><td>Ann Smith</td><td>F</td>"), std::string::npos) << page;
    // A1 is the athlete's USSID, and it must not appear anywhere on the public page.
    EXPECT_EQ(page.find("A1"), std::string::npos) << page;
    pages = run({"club-pages", "--private", "site/clubs.htm"});
    ASSERT_EQ(pages.status, 0) << pages.err;
    page = readFile(m_dir / "site" / "ABC.htm");
    // The private run rewrites the same file and puts the USS number in the row's last cell.
    EXPECT_NE(page.find("<td>A1</td></tr>"), std::string::npos) << page;
}

TEST_F(CliMaintenanceCommands, CleaningCommandsAndCompaction) {
    {
        db::dBase db;
        ASSERT_TRUE(db.openDB((m_dir / "d.mdb").string()));
        // The three events belong to swimmer 1 at meet 1. The two identical 100s at 60.0 form one
        // duplicate, and the 50 at 0.0 is one zero time, so each cleaning command has exactly one
        // row to remove.
        db.execute("INSERT INTO Swimmers (Lastname, Sex, Birthday) VALUES ('S', 'F', '1990-01-01')");
        db.execute("INSERT INTO Meets (MeetName, MeetDate) VALUES ('M', '2001-05-05')");
        db.execute("INSERT INTO Events (StrokeKey, Distance, SwimmerKey, MeetKey, SwimTime) VALUES "
                   "(1, 100, 1, 1, 60.0), (1, 100, 1, 1, 60.0), (1, 50, 1, 1, 0.0)");
    }
    // Both cleaning commands behave alike: without --yes and without a terminal they say what they
    // found and change nothing (status 3); with --yes they delete; with nothing left they say so (0).
    for (const std::string command : {"remove-zero-times", "remove-dupes"}) {
        SCOPED_TRACE(command);
        // The count is taken again for each command because the first command has already removed
        // a row.
        const int before = count("SELECT count(*) FROM Events");
        auto asked = run({command});
        EXPECT_EQ(asked.status, 3) << asked.err;
        EXPECT_NE(asked.out.find("nothing was deleted"), std::string::npos) << asked.out;
        EXPECT_EQ(count("SELECT count(*) FROM Events"), before);
        auto done = run({command, "--yes"});
        ASSERT_EQ(done.status, 0) << done.err;
        EXPECT_EQ(count("SELECT count(*) FROM Events"), before - 1);
        auto nothing = run({command});
        EXPECT_EQ(nothing.status, 0) << nothing.err;
        EXPECT_NE(nothing.out.find("nothing to delete"), std::string::npos) << nothing.out;
    }
    // 3 inserted rows, less 1 zero time and 1 duplicate, leaves 1.
    EXPECT_EQ(count("SELECT count(*) FROM Events"), 1);
    ASSERT_EQ(run({"compute-ages"}).status, 0);
    // Birthday 1990-01-01 at the meet of 2001-05-05 gives an age of 11.
    EXPECT_EQ(count("SELECT Age FROM Events"), 11);

    ASSERT_EQ(run({"compact"}).status, 0);
    EXPECT_TRUE(std::filesystem::exists(m_dir / "d.mdo"));
    // The timestamp is kept to prove that the refused second compact leaves the backup untouched.
    const auto backupTime = std::filesystem::last_write_time(m_dir / "d.mdo");
    auto again = run({"compact"}); // the backup is there, and no terminal to ask on: nothing changes
    EXPECT_EQ(again.status, 3);
    EXPECT_NE(again.out.find("d.mdo is kept"), std::string::npos) << again.out;
    EXPECT_EQ(std::filesystem::last_write_time(m_dir / "d.mdo"), backupTime);
    auto replaced = run({"compact", "--yes"}); // the newest backup is kept
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    // The output must report where a backup was kept and must name d.mdo.
    EXPECT_NE(replaced.out.find("kept as"), std::string::npos) << replaced.out;
    EXPECT_NE(replaced.out.find("d.mdo"), std::string::npos) << replaced.out;
    // Compacting does not lose the remaining row.
    EXPECT_EQ(count("SELECT count(*) FROM Events"), 1);
}

TEST_F(CliMaintenanceCommands, KeyCountAndEmails) {
    // The padded keys with CRLF endings are read as 5, 3, 5, 7. The repeated 5 counts once, which
    // gives 3.
    writeFile(m_dir / "keys.txt", " 5 \r\n 3 \r\n 5 \r\n 7 \r\n");
    auto counted = run({"count-swimmers", "keys.txt"});
    ASSERT_EQ(counted.status, 0) << counted.err;
    EXPECT_EQ(counted.out, " 3 Swimmers\n");
    writeFile(m_dir / "keys.txt", "5\r\nfive\r\n");
    auto bad = run({"count-swimmers", "keys.txt"});
    EXPECT_NE(bad.status, 0);
    EXPECT_EQ(bad.err, "error: keys.txt:2: \"five\" is not a swimmer key (a whole number)\n");

    // The fixture database holds no clubs, so "NONE" cannot name a stored one and the line is
    // counted as unmatched.
    writeFile(m_dir / "mail.txt", "NONE a@b.org\r\n");
    auto mail = run({"import-emails", "mail.txt"});
    ASSERT_EQ(mail.status, 0) << mail.err;
    EXPECT_NE(mail.out.find("1 lines named no stored club"), std::string::npos) << mail.out;
}

TEST_F(CliMaintenanceCommands, ImportHistoryOfAFolderIntoANewDatabaseOnly) {
    std::filesystem::create_directory(m_dir / "old");
    writeFile(m_dir / "old" / "Clubs.csv", "ClubKey,ClubCode,ClubName\n4,\"ABC\",\"Alpha\"\n");
    writeFile(m_dir / "old" / "Meets.csv", "MeetKey,MeetName,MeetDate\n2,\"Open\",\"05/21/03 00:00:00\"\n");
    writeFile(m_dir / "old" / "Swimmers.csv", "SwimmerKey,Lastname,ClubKey\n6,\"SMITH\",4\n");
    writeFile(m_dir / "old" / "Events.csv", "EventKey,SwimmerKey,MeetKey,SwimTime\n8,6,2,30.5\n9,7,2,31.5\n");
    auto history = run({"import-history", "old"});
    ASSERT_EQ(history.status, 0) << history.err;
    EXPECT_NE(history.out.find("Events: 1 of 2 rows brought in"), std::string::npos) << history.out;
    EXPECT_NE(history.out.find("Events key 9 (line 3): a swim naming no swimmer"), std::string::npos) << history.out;
    // The keys from the CSV are kept as given, and the date "05/21/03 00:00:00" is stored as
    // 2003-05-21.
    EXPECT_EQ(count("SELECT count(*) FROM Meets WHERE MeetKey = 2 AND MeetDate = '2003-05-21'"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM Events WHERE EventKey = 8 AND SwimmerKey = 6"), 1);

    // The second time the database is no longer new: refused, nothing changed.
    auto again = run({"import-history", "old"});
    // The refused second run must leave the single imported event as the only row.
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("new, empty database"), std::string::npos) << again.err;
    EXPECT_EQ(count("SELECT count(*) FROM Events"), 1);
}

} // namespace
} // namespace wavelog::test
