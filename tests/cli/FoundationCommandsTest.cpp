// End-to-end runs of the database commands of wavelog-cli.
#include "db/dBase.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace wavelog::test {
namespace {

// create adds .mdb to a bare name. info on the new file must report schema version 1.2 and a
// Strokes line of 8.
TEST(CliCreate, MakesADatabaseThatInfoDescribesAndRefusesToOverwriteIt) {
    TempDir dir;
    auto created = runCli({"create", "district"}, dir.path());
    ASSERT_EQ(created.status, 0) << created.err;
    EXPECT_TRUE(std::filesystem::exists(dir / "district.mdb"));

    auto info = runCli({"--db", "district.mdb", "info"}, dir.path());
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find("Schema version: 1.2"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Strokes          8"), std::string::npos) << info.out;

    // A name ending in .mdb is not given a second extension, and an existing file is kept.
    db::dBase db;
    ASSERT_TRUE(db.openDB((dir / "district.mdb").string()));
    // A marker row: if the second create overwrote the file, this row would be gone.
    db.execute("INSERT INTO Clubs (ClubCode) VALUES ('KEEP')");
    db.CloseDB();
    auto again = runCli({"create", "district.mdb"}, dir.path());
    // A second create with the same name must fail and name the file in its error.
    EXPECT_NE(again.status, 0);
    EXPECT_NE(again.err.find("district.mdb"), std::string::npos) << again.err;
    ASSERT_TRUE(db.openDB((dir / "district.mdb").string()));
    EXPECT_EQ(db::asInt(db.scalar("SELECT count(*) FROM Clubs WHERE ClubCode = 'KEEP'")), 1);
    // A name that already ends in .mdb gets no second extension.
    EXPECT_FALSE(std::filesystem::exists(dir / "district.mdb.mdb"));
}

// missing.mdb does not exist and notes.mdb holds plain text. Each must give exactly one line that
// starts with "error: " and names the file.
TEST(CliErrors, OneLineNamingTheFileAndANonZeroExit) {
    TempDir dir;
    writeFile(dir / "notes.mdb", "just some text\r\n");
    for (const auto& file : {"missing.mdb", "notes.mdb"}) {
        auto result = runCli({"--db", file, "info"}, dir.path());
        EXPECT_NE(result.status, 0) << file;
        EXPECT_EQ(result.err.rfind("error: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(file), std::string::npos) << result.err;
        // Counting newlines checks that the error is a single line.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    // The attempt to open the text file must leave it unchanged.
    EXPECT_EQ(readFile(dir / "notes.mdb"), "just some text\r\n");
}

TEST(CliErrors, UsageMistakesAreOneErrorLineSayingWhatWasMeant) {
    TempDir dir;
    ASSERT_EQ(runCli({"create", "d"}, dir.path()).status, 0);
    std::filesystem::create_directories(dir / "uss");
    // A file placed where a folder is expected, so the commands that need a folder can be handed a
    // file.
    writeFile(dir / "uss" / "Club3.dbf", "not read");
    std::filesystem::create_directories(dir / "site");
    const struct {
        std::vector<std::string> args;
        std::string said;
    } cases[] = {
        {{"--db", "d.mdb", "update-clubs", "uss/Club3.dbf"}, "is a file, not a folder (the folder that holds it: uss)"},
        {{"--db", "d.mdb", "update-swimmers", "nowhere"}, "nowhere: no such folder"},
        {{"--db", "d.mdb", "club-pages", "site"}, "site is a folder; give the name of the file to write"},
        {{"--db", "d.mdb", "web-pages", "m.mt4", "--out", "uss/Club3.dbf"}, "is a file, not a folder"},
        {{"--db", "d.mdb", "info", "one", "two"}, "one"},
        {{"--db", "d.mdb", "delete-meet", "abc"}, "abc"},
    };
    for (const auto& c : cases) {
        auto result = runCli(c.args, dir.path());
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err.rfind("error: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    // No page may appear in site after the refused runs.
    EXPECT_FALSE(std::filesystem::exists(dir / "site" / "ABC.htm"));
}

// Each command's help footer must list the exit statuses that apply to it: plain commands show 0
// and 1, asking commands add 3, and importers explain 0.
TEST(CliHelp, EachCommandEndsWithTheExitStatusesThatFitIt) {
    TempDir dir;
    const struct {
        std::string command;
        std::string footer;
    } cases[] = {
        {"info", "Exit status: 0 done; 1 error."},
        {"create", "Exit status: 0 done; 1 error."},
        {"remove-dupes", "3 nothing changed on purpose (the question"},
        {"delete-meet", "3 nothing changed on purpose (the question"},
        {"import-sdif", "0 done (an import committed)"},
        {"import-meet", "0 done (an import committed)"},
    };
    for (const auto& c : cases) {
        auto help = runCli({c.command, "--help"}, dir.path());
        ASSERT_EQ(help.status, 0) << c.command;
        EXPECT_NE(help.out.find(c.footer), std::string::npos) << help.out;
        // A command whose footer has no import wording must not mention an import being committed.
        if (c.footer.find("import") == std::string::npos) {
            EXPECT_EQ(help.out.find("import committed"), std::string::npos) << help.out;
        }
    }
}

// An all-caps club and swimmer are added, then mixed-case rewrites ClubName, Lastname and
// Firstname and must leave Name as it was.
TEST(CliMaintenance, MixedCaseAndRelations) {
    TempDir dir;
    ASSERT_EQ(runCli({"create", "d"}, dir.path()).status, 0);
    {
        db::dBase db;
        ASSERT_TRUE(db.openDB((dir / "d.mdb").string()));
        db.execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES ('NSSC', 'NORTH SHORE SWIM CLUB')");
        db.execute("INSERT INTO Swimmers (Name, Lastname, Firstname) VALUES ('MCDONALD, MARY ANN', 'MCDONALD', "
                   "'MARY ANN')");
    }
    EXPECT_EQ(runCli({"--db", "d.mdb", "mixed-case", "clubs"}, dir.path()).status, 0);
    EXPECT_EQ(runCli({"--db", "d.mdb", "mixed-case", "swimmers"}, dir.path()).status, 0);
    // mixed-case is expected to fail for meets.
    EXPECT_NE(runCli({"--db", "d.mdb", "mixed-case", "meets"}, dir.path()).status, 0);
    auto relations = runCli({"--db", "d.mdb", "relations"}, dir.path());
    EXPECT_EQ(relations.status, 0) << relations.err;
    // On a freshly created database, relations must report that they exist already.
    EXPECT_NE(relations.out.find("exist already"), std::string::npos);

    db::dBase db;
    ASSERT_TRUE(db.openDB((dir / "d.mdb").string()));
    EXPECT_EQ(db::asText(db.scalar("SELECT ClubName FROM Clubs WHERE ClubCode = 'NSSC'")), "North Shore Swim Club");
    auto swimmer = db.openRecord("SELECT Name, Lastname, Firstname FROM Swimmers");
    // The expected McDonald, not Mcdonald, shows that the Mc prefix keeps a capital after it.
    EXPECT_EQ(swimmer.text("Lastname"), "McDonald");
    EXPECT_EQ(swimmer.text("Firstname"), "Mary Ann");
    // The combined Name column keeps its capitals.
    EXPECT_EQ(swimmer.text("Name"), "MCDONALD, MARY ANN");
}

} // namespace
} // namespace wavelog::test
