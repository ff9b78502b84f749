/*
 * Tests teamfile in three parts. `slotOf` maps a stroke and distance to a slot number. `buildTeam`
 * reads a key file and writes "<root>.tea" into a given folder, checked against golden files.
 * `readKeys` parses keys and reports bad ones. The MeetReportsTest fixture supplies the database,
 * the swimmers `ann` and `kim`, the `swim` helper, `today` and `expectGolden`.
 */
#include "reports/teamfile.h"

#include "reports/MeetReportsFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace wavelog::reports::test {
namespace {

using wavelog::test::readFile;
using wavelog::test::writeFile;

class TeamFileTest : public MeetReportsTest {};

TEST(TeamFileSlotsTest, StrokeAndDistanceGiveTheSlot) {
    using namespace db::StrokeKey;
    const struct {
        db::Key stroke;
        int distance;
        int slot;
    } cases[] = {{Free, 25, 1},       {Free, 50, 2}, {Free, 400, 5},  {Free, 500, 5},   {Free, 1000, 6},
                 {Free, 1650, 7},     {Back, 25, 8}, {Back, 200, 11}, {Breast, 50, 13}, {Breast, 400, 12},
                 {Fly, 100, 18},      {IM, 100, 20}, {IM, 150, 20},   {IM, 200, 21},    {IM, 400, 22},
                 {FreeRelay, 200, 0}, {Diving, 1, 0}};
    // The cases show that 400 and 500 free share slot 5, that 400 breast (12) sits below 50 breast
    // (13), and that relays and diving get slot 0.
    for (const auto& c : cases)
        EXPECT_EQ(teamfile::slotOf(c.stroke, c.distance), c.slot) << c.stroke << " " << c.distance;
}

// Keys out of order and repeated; a swimmer without yards times and the relay team write nothing;
// the record layout, Null for a missing value and the packed date are compared with the golden file.
TEST_F(TeamFileTest, WritesOneRecordPerSwimmerWithTimesInTheCourse) {
    // A NULL Initials value exercises the golden file's Null field.
    m_db.execute("UPDATE Swimmers SET Initials = NULL, USSID = '010190KIMALB' WHERE SwimmerKey = ?1", kim);
    swim(ann, 1, db::StrokeKey::Free, 400, 300.5);
    swim(ann, 1, db::StrokeKey::Free, 500, 355.25);
    swim(ann, 1, db::StrokeKey::Back, 100, 70.12);
    // This long course swim must be left out of the yards team.
    swim(ann, 1, db::StrokeKey::Back, 100, 68.4, db::CourseKey::LCM);
    wavelog::test::TempDir out;
    // Keys 10, 7, 1, 11, 1: out of order, with a repeat, a comma separator and a blank line.
    writeFile(out / "girlkeys.txt", " 10 \r\n 7 ,1\r\n 11 \r\n\r\n 1 \r\n");
    std::filesystem::create_directory(out / "work");
    // buildTeam(key file, course, output folder, date) returns the path it wrote.
    const auto written = teamfile(m_db).buildTeam(out / "girlkeys.txt", db::CourseKey::YDS, out / "work", today);
    EXPECT_EQ(written, out / "work" / "girlkeys.tea");
    expectGolden(written, "team/girlkeys.tea");
}

TEST_F(TeamFileTest, NoCourseWritesAnEmptyFileNamedAfterTheRoot) {
    wavelog::test::TempDir out;
    writeFile(out / "my.keys.txt", " 1 ");
    // Course 0 matches no swims. The root is the name up to its first dot, so "my.keys.txt"
    // becomes "my".
    const auto written = teamfile(m_db).buildTeam(out / "my.keys.txt", 0, out.path(), today);
    EXPECT_EQ(written.filename(), "my.tea");
    EXPECT_EQ(readFile(written), "");
}

// A key file that is empty, a folder, or one long binary word is refused with a short message
// naming it, and no team file is left: an empty one would pass for a team without swimmers.
TEST_F(TeamFileTest, KeyFilesWithoutKeysAreRefusedAndLeaveNoTeamFile) {
    wavelog::test::TempDir out;
    writeFile(out / "empty.txt", "");
    std::filesystem::create_directory(out / "folder.txt");
    std::string binary(100000, '\x01');
    binary[5] = '\0';
    writeFile(out / "binary.txt", binary);
    for (const char* name : {"empty.txt", "folder.txt", "binary.txt", "missing.txt"}) {
        try {
            teamfile(m_db).buildTeam(out / name, db::CourseKey::YDS, out.path(), today);
            ADD_FAILURE() << name << " was taken";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            // rfind at position 0 returning 0 means the message begins with the file's path.
            EXPECT_EQ(message.rfind((out / name).string(), 0), 0u) << message;
            EXPECT_LT(message.size(), (out / name).string().size() + 60) << message;
            EXPECT_EQ(message.find('\x01'), std::string::npos);
        }
        // The root is derived the same way buildTeam names its output, so this checks for exactly
        // the file it would have left.
        const std::string root = std::string(name).substr(0, std::string(name).find('.'));
        EXPECT_FALSE(std::filesystem::exists(out / (root + ".tea"))) << name;
    }
}

TEST_F(TeamFileTest, KeysAboveShortRangeAreKeptAndWordsThatAreNoKeysAreReported) {
    wavelog::test::TempDir out;
    writeFile(out / "big.txt", " 40000 \r\n 12 \r\n 40000 \r\n 5,12\r\n");
    // readKeys returns the keys sorted with repeats removed.
    EXPECT_EQ(teamfile::readKeys(out / "big.txt"), (std::vector<db::Key>{5, 12, 40000}));
    // Unlike SwimmerKeyCount, readKeys also refuses a negative key.
    for (const char* bad : {" 12 \r\n abc \r\n", " 12 \r\n 2147483648 \r\n", " -3 \r\n", " 1.5 \r\n"}) {
        writeFile(out / "bad.txt", bad);
        try {
            teamfile::readKeys(out / "bad.txt");
            ADD_FAILURE() << "no error for " << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("bad.txt:"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(teamfile::readKeys(out / "missing.txt"), std::runtime_error);
}

} // namespace
} // namespace wavelog::reports::test
