// End-to-end runs of the database commands of wavelog-cli.
#include "db/dBase.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace wavelog::test {
namespace {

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
    db.execute("INSERT INTO Clubs (ClubCode) VALUES ('KEEP')");
    db.CloseDB();
    auto again = runCli({"create", "district.mdb"}, dir.path());
    EXPECT_NE(again.status, 0);
    EXPECT_NE(again.err.find("district.mdb"), std::string::npos) << again.err;
    ASSERT_TRUE(db.openDB((dir / "district.mdb").string()));
    EXPECT_EQ(db::asInt(db.scalar("SELECT count(*) FROM Clubs WHERE ClubCode = 'KEEP'")), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "district.mdb.mdb"));
}

TEST(CliErrors, OneLineNamingTheFileAndANonZeroExit) {
    TempDir dir;
    writeFile(dir / "notes.mdb", "just some text\r\n");
    for (const auto& file : {"missing.mdb", "notes.mdb"}) {
        auto result = runCli({"--db", file, "info"}, dir.path());
        EXPECT_NE(result.status, 0) << file;
        EXPECT_EQ(result.err.rfind("error: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(file), std::string::npos) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    EXPECT_EQ(readFile(dir / "notes.mdb"), "just some text\r\n");
}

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
    EXPECT_NE(runCli({"--db", "d.mdb", "mixed-case", "meets"}, dir.path()).status, 0);
    auto relations = runCli({"--db", "d.mdb", "relations"}, dir.path());
    EXPECT_EQ(relations.status, 0) << relations.err;
    EXPECT_NE(relations.out.find("exist already"), std::string::npos);

    db::dBase db;
    ASSERT_TRUE(db.openDB((dir / "d.mdb").string()));
    EXPECT_EQ(db::asText(db.scalar("SELECT ClubName FROM Clubs WHERE ClubCode = 'NSSC'")), "North Shore Swim Club");
    auto swimmer = db.openRecord("SELECT Name, Lastname, Firstname FROM Swimmers");
    EXPECT_EQ(swimmer.text("Lastname"), "McDonald");
    EXPECT_EQ(swimmer.text("Firstname"), "Mary Ann");
    EXPECT_EQ(swimmer.text("Name"), "MCDONALD, MARY ANN");
}

} // namespace
} // namespace wavelog::test
