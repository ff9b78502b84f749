/*
 * Drives RegistrationUpdate against dBase files written into a "uss" folder inside the fixture's
 * temporary directory: clubs come from Club3.dbf, and swimmers come from an athlete table whose
 * name the caller passes. Each test writes its file, calls updateClubs or updateSwimmers with the
 * folder, and then reads the results through the fixture's connection, which the update object
 * shares. The tests check the returned added, updated and passedOver counts next to the stored
 * columns. A failing update must throw std::runtime_error and leave the tables as they were before
 * the call.
 */
#include "people/RegistrationUpdate.h"

#include "people/DbfFile.h"
#include "people/PeopleFixture.h"
#include "people/dBaseIII.h"
#include "text/Cp1252.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace wavelog::people::test {
namespace {

class RegistrationUpdateTest : public PeopleTest {
protected:
    // The folder is created before any test runs so that writeDbf has somewhere to put its files.
    // Each test has its own temporary directory, so no file from an earlier test is found here.
    RegistrationUpdateTest() { std::filesystem::create_directory(folder()); }

    std::filesystem::path folder() const { return m_dir / "uss"; }
    std::string folderName() const { return folder().string(); }

    // The club file name is fixed. The athlete table defaults to athlete3, and deleted lists
    // zero-based row indices to mark as deleted in the written file.
    void writeClubs(const std::vector<DbfRow>& rows) { writeDbf(folder() / "Club3.dbf", clubFields(), rows); }
    void writeAthletes(const std::vector<DbfRow>& rows, const std::string& table = "athlete3",
                       const std::vector<int>& deleted = {}) {
        writeDbf(folder() / (table + ".dbf"), athleteFields(), rows, deleted);
    }

    db::RecordSet club(const std::string& code) {
        return m_db.openRecord("SELECT * FROM Clubs WHERE ClubCode = ?1", code);
    }
    db::RecordSet swimmer(const std::string& ussId) {
        return m_db.openRecord("SELECT * FROM Swimmers WHERE USSID = ?1", ussId);
    }
    // The table name is pasted straight into the SQL, so only literal names from these tests
    // belong here.
    std::int64_t rows(const std::string& table) { return db::asInt(m_db.scalar("SELECT count(*) FROM " + table)); }

    // Built on m_db from the base class, which is constructed first, so the connection already
    // exists when this member is initialised.
    RegistrationUpdate m_update{m_db};
};

TEST_F(RegistrationUpdateTest, ClubIsAddedThenOverwrittenInPlace) {
    writeClubs({{{"CODE", "ABC"},
                 {"NAME", "ALPHA BETA CLUB"},
                 {"ADDR1", "  12 Pool Rd"},
                 {"ZIP1", "12345"},
                 {"ZIP2", "6789"},
                 {"EMAIL", "Coach <c@abc.org>"}}});
    // The ZIP1 and ZIP2 fields are joined with a hyphen, so "12345" and "6789" become
    // "12345-6789".
    auto first = m_update.updateClubs(folderName());
    EXPECT_EQ(first.added, 1);
    auto stored = club("ABC");
    ASSERT_EQ(stored.count(), 1u);
    const auto key = stored.integer("ClubKey");
    EXPECT_EQ(stored.text("ClubName"), "ALPHA BETA CLUB");
    EXPECT_EQ(stored.text("ClubAdd1"), "  12 Pool Rd"); // leading blanks stay: read as stored
    EXPECT_EQ(stored.text("ClubZip"), "12345-6789");
    EXPECT_EQ(stored.text("ClubEmail"), "Coach <c@abc.org>");

    // A code in other letter case names the same club; an empty Zip2 gives zip1 alone.
    writeClubs({{{"CODE", " abc"}, {"NAME", "ALPHA BETA SWIM CLUB"}, {"ZIP1", "12345"}}});
    // The second run counts as an update rather than an add. The trimmed code " abc" finds the
    // stored ABC, which keeps its ClubKey, and the code is rewritten in the file's letter case.
    // Fields missing from the file overwrite too, so ClubAdd1 becomes empty.
    auto second = m_update.updateClubs(folderName());
    EXPECT_EQ(second.updated, 1);
    EXPECT_EQ(rows("Clubs"), 1);
    stored = club("ABC");
    EXPECT_EQ(stored.integer("ClubKey"), key);
    EXPECT_EQ(stored.text("ClubName"), "ALPHA BETA SWIM CLUB");
    EXPECT_EQ(stored.text("ClubCode"), "abc");
    EXPECT_EQ(stored.text("ClubZip"), "12345");
    EXPECT_EQ(stored.text("ClubAdd1"), "");
}

// The name is written in Windows-1252 and must come back as UTF-8. The 33-character name is then
// cut to 30 characters, with ü counted as one character even though it takes two bytes in UTF-8.
TEST_F(RegistrationUpdateTest, WindowsTextIsConvertedAndLongTextsCut) {
    writeClubs({{{"CODE", "ZUR"}, {"NAME", text::utf8ToCp1252("Zürich Wasserratten Schwimmverein")}}});
    m_update.updateClubs(folderName());
    EXPECT_EQ(club("ZUR").text("ClubName"), "Zürich Wasserratten Schwimmver"); // 30 characters
}

// Neither a missing folder nor a folder without Club3 gets as far as the table.
TEST_F(RegistrationUpdateTest, FailuresChangeNothing) {
    EXPECT_THROW(m_update.updateClubs((m_dir / "nowhere").string()), std::runtime_error);
    EXPECT_THROW(m_update.updateClubs(folderName()), std::runtime_error); // no Club3 in the folder

    // A code too long for ClubCode stops the update; the club before it is not kept either.
    writeClubs({{{"CODE", "GOOD"}}, {{"CODE", "TOOLONG"}}});
    try {
        m_update.updateClubs(folderName());
        FAIL() << "a seven-character code was accepted";
    } catch (const std::runtime_error& e) {
        // The message names the failing file row counted from 1. Because "GOOD" in row 1 is rolled
        // back with it, Clubs stays empty.
        EXPECT_NE(std::string(e.what()).find("row 2"), std::string::npos) << e.what();
    }
    EXPECT_EQ(rows("Clubs"), 0);
}

TEST_F(RegistrationUpdateTest, StoredSwimmerIsOverwrittenAndKeepsItsStatus) {
    const auto abc = addClub("ABC");
    const auto key = store({.last = "OLD", .first = "NAME", .ussId = std::string("120190ABCDEF")});
    m_db.execute("UPDATE Swimmers SET RegStatus = 2, Cbirth = 11111, Birthday = '1990-01-12' WHERE SwimmerKey = ?1",
                 key);
    // The lower-case USSID still finds the stored swimmer, and "abc " still finds club ABC.
    // Unusable birth values are skipped instead of erasing what is stored.
    writeAthletes({{{"USSID", "120190abcdef"},
                    {"L_NAME", "Smith"},
                    {"F_NAME", "Johnathan"},
                    {"CBIRTH", "70490"},   // five characters: Cbirth stays
                    {"BIRTH", "1990xx12"}, // no date: Birthday stays
                    {"ADL1", "1 Main St"},
                    {"CLUB", "abc "},
                    {"REGYEAR", "2001"}}});
    // The table is named without its extension; the update finds athlete3.dbf from it.
    const auto counts = m_update.updateSwimmers(folderName(), "athlete3");
    EXPECT_EQ(counts.updated, 1);
    EXPECT_EQ(rows("Swimmers"), 1);
    auto s = m_db.openRecord("SELECT * FROM Swimmers WHERE SwimmerKey = ?1", key);
    EXPECT_EQ(s.text("Name"), "Smith, Johnathan");
    EXPECT_EQ(s.text("Lastname"), "Smith");
    EXPECT_EQ(s.text("Address"), "1 Main St");
    EXPECT_EQ(s.integer("ClubKey"), abc);
    EXPECT_EQ(s.text("RegYear"), "2001");
    // RegStatus was set to 2 before the update and is not taken from the file.
    EXPECT_EQ(s.integer("RegStatus"), 2);
    EXPECT_EQ(s.integer("Cbirth"), 11111);
    EXPECT_EQ(s.text("Birthday"), "1990-01-12");
    EXPECT_EQ(s.text("Sex"), "F"); // empty sex
}

// Trace: the first A1 row adds the swimmer, turning CBIRTH "070490" into 70490 and BIRTH
// "19900704" into "1990-07-04". The row with no USSID counts as passed over. The deleted A3 row is
// counted nowhere. The second A1 row updates the swimmer's first name, but keeps the birth values
// the first row stored, because it has none of its own.
TEST_F(RegistrationUpdateTest, NewSwimmersFromTheAthleteTable) {
    writeAthletes(
        {
            {{"USSID", "A1"},
             {"L_NAME", "Adams"},
             {"F_NAME", "Maximilianusxyzw"},
             {"CBIRTH", "070490"},
             {"BIRTH", "19900704"},
             {"SEX", "M"},
             {"CLUB", "NONE"}},
            {{"USSID", ""}, {"L_NAME", "NoId"}, {"F_NAME", "Kid"}},   // passed over
            {{"USSID", "A3"}, {"L_NAME", "Gone"}, {"F_NAME", "Row"}}, // deleted in the file
            {{"USSID", "A1"}, {"L_NAME", "Adams"}, {"F_NAME", "Max"}, {"SEX", "M"}},
        },
        "athlete3", {2});
    const auto counts = m_update.updateSwimmers(folderName(), "athlete3");
    EXPECT_EQ(counts.added, 1);
    EXPECT_EQ(counts.updated, 1); // the file's second A1 row overwrites the swimmer its first row added
    EXPECT_EQ(counts.passedOver, 1);
    EXPECT_EQ(rows("Swimmers"), 1);
    auto s = swimmer("A1");
    EXPECT_EQ(s.text("Firstname"), "Max");
    EXPECT_EQ(s.integer("Cbirth"), 70490);
    EXPECT_EQ(s.text("Birthday"), "1990-07-04");
    // "NONE" is not a stored club, so the swimmer gets ClubKey 0 rather than a failure.
    EXPECT_EQ(s.integer("ClubKey"), 0); // club not stored
    EXPECT_EQ(s.integer("RegStatus"), 1);
    EXPECT_EQ(s.integer("Active"), 1);
}

// Firstname holds 15 characters, so the 16-letter name loses its last letter.
TEST_F(RegistrationUpdateTest, LongFirstNameIsCut) {
    writeAthletes({{{"USSID", "B1"}, {"L_NAME", "Long"}, {"F_NAME", "Maximilianusxyzw"}}});
    m_update.updateSwimmers(folderName(), "athlete3");
    EXPECT_EQ(swimmer("B1").text("Firstname"), "Maximilianusxyz");
}

// Only ATHLETE2.DBF exists, so asking for athlete3 or for an empty name throws and stores nothing.
// "Athlete2" still finds the file, which shows that the file name is matched regardless of letter
// case.
TEST_F(RegistrationUpdateTest, AthleteTableFollowsTheFormatYear) {
    // Written under a name in capitals: the folder comes from Windows.
    writeDbf(folder() / "ATHLETE2.DBF", athleteFields(), {{{"USSID", "C1"}, {"L_NAME", "Old"}, {"F_NAME", "Format"}}});
    EXPECT_THROW(m_update.updateSwimmers(folderName(), "athlete3"), std::runtime_error);
    EXPECT_THROW(m_update.updateSwimmers(folderName(), ""), std::runtime_error);
    EXPECT_EQ(rows("Swimmers"), 0);
    m_update.updateSwimmers(folderName(), "Athlete2");
    EXPECT_EQ(swimmer("C1").text("Lastname"), "Old");
}

// folderOf keeps everything up to and including the last backslash or slash. A bare file name has
// no folder, so the result is empty.
TEST(RegistrationFolder, FolderOfTheChosenFile) {
    EXPECT_EQ(RegistrationUpdate::folderOf("C:\\uss\\2001\\Club3.dbf"), "C:\\uss\\2001\\");
    EXPECT_EQ(RegistrationUpdate::folderOf("/data/uss/athlete3.dbf"), "/data/uss/");
    EXPECT_EQ(RegistrationUpdate::folderOf("Club3.dbf"), "");
}

} // namespace
} // namespace wavelog::people::test
