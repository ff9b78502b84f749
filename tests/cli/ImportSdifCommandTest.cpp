// wavelog-cli import-sdif end to end, on the sample results file: a committed import with its
// summary, the duplicate meet, a dry run, unknown clubs, and files that fail without a trace.
#include "db/Schema.h"
#include "db/dBase.h"
#include "support/TestSupport.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace wavelog::cli {
namespace {

struct CliRun {
    int status;
    std::string out;
};

// Runs the tool with stdin from /dev/null (no terminal), capturing stdout (and the notes on
// standard error too when asked).
CliRun runCli(const std::string& args, bool withNotes = false) {
    const std::string command =
        std::string(WAVELOG_CLI_PATH) + " " + args + " </dev/null " + (withNotes ? "2>&1" : "2>/dev/null");
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
        out.append(buffer.data(), n);
    const int status = pclose(pipe.release());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

class ImportSdifCommandTest : public ::testing::Test {
protected:
    ImportSdifCommandTest() {
        db::dBase db;
        db.createDB((dir / "demo").string());
        db::Schema::createAll(db);
        db.execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES ('BLU', 'Bluegrass Barracudas'), "
                   "('RIV', 'River City Rays')");
        db.CloseDB();
        sample = (std::filesystem::path(WAVELOG_TEST_DATA) / ".." / ".." / "samples" / "bluegrass-sprint.cl2").string();
    }
    std::string dbArg() const { return "--db " + (dir / "demo.mdb").string(); }
    long count(const std::string& table) {
        db::dBase db;
        db.openDB((dir / "demo.mdb").string());
        return static_cast<long>(db::asInt(db.scalar("SELECT count(*) FROM " + table)));
    }
    std::string dump() {
        db::dBase db;
        db.openDB((dir / "demo.mdb").string());
        std::string all;
        for (const auto& table : db::Schema::tableOrder())
            all += table + ":" +
                   db::asText(db.scalar("SELECT count(*) || '/' || coalesce(max(rowid), 0) FROM " + table)) + " ";
        return all;
    }

    wavelog::test::TempDir dir;
    std::string sample;
};

TEST_F(ImportSdifCommandTest, SampleImportsAndReports) {
    const std::string empty = dump();
    // Without --yes and without a terminal nothing is kept.
    const CliRun unconfirmed = runCli(dbArg() + " import-sdif " + sample + " --add-unmatched --unattached");
    // Nothing committed on purpose: status 3, so that a script can tell.
    EXPECT_EQ(unconfirmed.status, 3);
    EXPECT_NE(unconfirmed.out.find("Rolled back"), std::string::npos);
    EXPECT_EQ(dump(), empty);
    const CliRun dry = runCli(dbArg() + " import-sdif " + sample + " --add-unmatched --dry-run --alias HIL=BLU");
    EXPECT_EQ(dry.status, 3);
    EXPECT_EQ(dump(), empty);

    // HIL is not a club of the database: its swimmers are passed over.
    const CliRun run = runCli(dbArg() + " import-sdif " + sample + " --add-unmatched --yes");
    ASSERT_EQ(run.status, 0) << run.out;
    for (const char* line : {"Meet: new (its key is given when the import is committed)", "Individual swims: 11",
                             "Relay swims:      2", "Relay legs:       8", "Lead-off rows:    2", "Splits:           8",
                             "Swimmers added:   8 registered, 0 unmatched", "2 club neither known nor aliased",
                             "Committed. Meet key: 1\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    EXPECT_EQ(count("Events"), 11 + 2 + 2 + 8);
    EXPECT_EQ(count("Relay"), 8);

    // The same meet again: stopped, nothing added.
    const std::string after = dump();
    const CliRun again = runCli(dbArg() + " import-sdif " + sample + " --add-unmatched --yes");
    EXPECT_EQ(again.status, 3);
    EXPECT_NE(again.out.find("Meet key: 1 (stored before)"), std::string::npos) << again.out;
    EXPECT_NE(again.out.find("Rolled back (the meet is stored already; give --duplicate-meet continue"),
              std::string::npos)
        << again.out;
    EXPECT_EQ(dump(), after);
}

// A database without the file's clubs: add them by hand, or take their swimmers as unattached,
// which needs the club UN (added by the import when missing, and taken back with a roll-back).
TEST_F(ImportSdifCommandTest, UnknownClubsAddedOrTakenAsUnattached) {
    EXPECT_EQ(runCli(dbArg() + " import-sdif " + sample + " --add-unmatched --unattached --dry-run").status, 3);
    EXPECT_EQ(count("Clubs WHERE ClubCode = 'UN'"), 0);
    const CliRun unattached = runCli(dbArg() + " import-sdif " + sample + " --add-unmatched --unattached --yes");
    ASSERT_EQ(unattached.status, 0) << unattached.out;
    EXPECT_GT(count("Swimmers JOIN Clubs USING (ClubKey) WHERE ClubCode = 'UN'"), 0);

    EXPECT_EQ(runCli(dbArg() + " add-club HIL 'Hilltop Hurricanes' --town Lexington --state KY").status, 0);
    EXPECT_EQ(count("Clubs WHERE ClubCode = 'HIL' AND ClubName = 'Hilltop Hurricanes' AND ClubState = 'KY'"), 1);
    // A code stored already, or too long for its column, is refused and adds nothing.
    EXPECT_EQ(runCli(dbArg() + " add-club hil Again").status, 1);
    EXPECT_EQ(runCli(dbArg() + " add-club TOOLONGCODE Name").status, 1);
    EXPECT_EQ(count("Clubs"), 4);
}

// The notes name every club passed over with what would store its swimmers: --add-clubs, and
// --lsc where its records carry another district's code.
TEST_F(ImportSdifCommandTest, NotesNameEveryClubPassedOverAndHowToStoreIt) {
    const struct {
        const char* what;
        std::string args;
        std::vector<std::string> notes;
    } cases[] = {
        {"the district's own unknown club",
         "import-sdif " + sample + " --add-unmatched --dry-run",
         {"club HIL Hilltop Hurricanes is not known; its swimmers are passed over (use --add-clubs",
          "--alias HIL=CODE, --ignore-club HIL or --unattached)"}},
        {"every club of another district, with --unattached too",
         "import-sdif " + sample + " --add-unmatched --dry-run --unattached --lsc MA",
         {"club BLU Bluegrass Barracudas is not known and its records carry the LSC KV of another district",
          "club HIL Hilltop Hurricanes is not known and its records carry the LSC KV",
          "(use --add-clubs to add it as the file describes it, --alias HIL=CODE, or --lsc KV when the file is of "
          "that district)"}},
    };
    db::dBase db;
    db.openDB((dir / "demo.mdb").string());
    db.execute("DELETE FROM Clubs WHERE ClubCode = 'BLU'");
    db.CloseDB();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CliRun run = runCli(dbArg() + " " + c.args, true);
        for (const auto& note : c.notes)
            EXPECT_NE(run.out.find(note), std::string::npos) << note << "\n" << run.out;
    }
}

// A file without a result (a roster) is said to be one before a missing name or place is asked for.
TEST_F(ImportSdifCommandTest, AFileWithoutResultsSaysSoAtOnce) {
    const auto record = [](std::string text) { return text.append(160 - text.size(), ' ') + "\r\n"; };
    wavelog::test::writeFile(dir / "roster.cl2", record("A01V3") + record("C11        KVBLU Bluegrass Barracudas") +
                                                     record("D01        HILL, AMY") + record("Z0"));
    const std::string before = dump();
    const CliRun run = runCli(dbArg() + " import-sdif " + (dir / "roster.cl2").string() + " --yes", true);
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.out.find("roster.cl2 holds no results"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("location"), std::string::npos) << run.out;
    EXPECT_EQ(dump(), before);
}

// What is typed is what is stored; the file's own name still finds the meet again, and a course
// typed against the file's is said.
TEST_F(ImportSdifCommandTest, TypedNameAndLocationAreStoredAndTheFileStillFindsItsMeet) {
    const CliRun typed = runCli(dbArg() + " import-sdif " + sample +
                                    " --name 'Typed Sprint' --location 'Typed Town' --course LCM --add-clubs "
                                    "--add-unmatched --yes",
                                true);
    ASSERT_EQ(typed.status, 0) << typed.out;
    EXPECT_NE(typed.out.find("note: the course chosen (LCM) differs from the file's (YDS)"), std::string::npos)
        << typed.out;
    EXPECT_EQ(count("Meets WHERE MeetName = 'Typed Sprint' AND Location = 'Typed Town'"), 1);
    for (const std::string name : {"", " --name 'Another Name'"}) {
        SCOPED_TRACE(name);
        const CliRun again = runCli(dbArg() + " import-sdif " + sample + name + " --add-clubs --add-unmatched --yes");
        EXPECT_EQ(again.status, 3);
        EXPECT_NE(again.out.find("Stopped at the duplicate meet"), std::string::npos) << again.out;
    }
    EXPECT_EQ(count("Meets"), 1);
}

// --store-without-club (once --ignore-clubs, still taken) stores the swimmers of unknown clubs
// without a club, and the notes and summary say so instead of "passed over"; an import sure to be
// rolled back lists no clubs as added.
TEST_F(ImportSdifCommandTest, StoreWithoutClubSaysWhatItDoesAndARollBackAddsNoClubs) {
    for (const char* option : {" --store-without-club", " --ignore-clubs"}) {
        SCOPED_TRACE(option);
        const CliRun run = runCli(dbArg() + " import-sdif " + sample + option + " --add-unmatched --dry-run", true);
        EXPECT_EQ(run.status, 3);
        EXPECT_NE(run.out.find("club HIL Hilltop Hurricanes is not known; its swimmers are stored without a club"),
                  std::string::npos)
            << run.out;
        EXPECT_EQ(run.out.find("HIL Hilltop Hurricanes is not known; its swimmers are passed over"), std::string::npos);
        EXPECT_NE(run.out.find("Clubs not known (swimmers stored without a club):\n  HIL Hilltop Hurricanes"),
                  std::string::npos)
            << run.out;
    }
    const CliRun dry = runCli(dbArg() + " import-sdif " + sample + " --add-clubs --add-unmatched --dry-run");
    EXPECT_EQ(dry.out.find("Clubs added"), std::string::npos) << dry.out;
    const CliRun done = runCli(dbArg() + " import-sdif " + sample + " --add-clubs --add-unmatched --yes");
    EXPECT_NE(done.out.find("Clubs added:      1"), std::string::npos) << done.out;
    // The passed-over records are grouped under the club the file gives them.
    EXPECT_NE(done.out.find("Passed over, by the club the file gives:\n  BLU:\n"), std::string::npos) << done.out;
}

TEST_F(ImportSdifCommandTest, FailuresChangeNothing) {
    const std::string before = dump();
    wavelog::test::writeFile(dir / "garbage.cl2", std::string("\x01\x02\0\xFFnot sdif\r\n", 14));
    struct Case {
        std::string args;
    };
    const Case cases[] = {
        {"import-sdif " + (dir / "missing.cl2").string() + " --yes"},
        {"import-sdif " + (dir / "garbage.cl2").string() + " --name Garbage --location Here --yes"},
        {"import-sdif " + sample + " --alias HIL=NOSUCH --yes"},
        {"import-sdif " + sample + " --course XYZ --yes"},
        {"import-sdif " + sample + " --meet-type 9 --yes"},
        {"import-sdif " + sample + " --yes --dry-run"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_NE(runCli(dbArg() + " " + c.args).status, 0);
        EXPECT_EQ(dump(), before);
    }
}

} // namespace
} // namespace wavelog::cli
