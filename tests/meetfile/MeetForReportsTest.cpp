// Opening a meet file for the reports: what is refused and why, and where files written for the
// meet go.
#include "meetfile/MeetForReports.h"

#include "db/Schema.h"
#include "db/dBase.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace wavelog::meetfile {
namespace {

// readMeetForReports needs an open database with the full schema. Every accepted file must give
// events and a non-zero course key. Every refused one throws MeetFileError whose text is the path,
// a colon and the reason.
TEST(MeetForReportsTest, FilesWithoutEventsAreRefusedWithTheReason) {
    test::TempDir dir;
    db::dBase db;
    db.createDB((dir / "results").string());
    db::Schema::createAll(db);
    const std::string meetDir = (test::testDataDir() / "meet").string();
    test::writeFile(dir / "empty.mt6", "[Meet]\nName=Nothing yet\n");
    // A folder with a meet file's name counts as missing, like a path with nothing at it.
    std::filesystem::create_directory(dir / "folder.mt4");
    const struct {
        std::string path;
        std::string message; // empty: read
    } cases[] = {
        {meetDir + "/sessions.mt4", ""},
        {meetDir + "/long-course.mt6", ""},
        {meetDir + "/missing.mt4", meetDir + "/missing.mt4: no such meet file"},
        {(dir / "folder.mt4").string(), (dir / "folder.mt4").string() + ": no such meet file"},
        {(dir / "empty.mt6").string(), (dir / "empty.mt6").string() + ": the meet file holds no events"},
        {meetDir + "/older-without-header.mt4",
         meetDir + "/older-without-header.mt4: not a meet file (the first line is not \"Kelp 4.0\")"},
    };
    for (const auto& c : cases) {
        try {
            const Meet meet = readMeetForReports(c.path, db);
            EXPECT_EQ(c.message, "") << c.path;
            EXPECT_GT(meet.numEvents(), 0) << c.path;
            EXPECT_NE(meet.getCourseKey(), 0) << c.path;
        } catch (const MeetFileError& e) {
            EXPECT_EQ(e.what(), c.message) << c.path;
        }
    }
}

// A bare file name goes into the meet file's folder, and a path with any folder part is kept
// unchanged. A meet file named without a folder puts the name in the current directory.
TEST(MeetForReportsTest, NamesWithoutAFolderGoBesideTheMeetFile) {
    EXPECT_EQ(besideMeetFile("/meets/zone/zone.mt4", "topkeys.txt"), std::filesystem::path("/meets/zone/topkeys.txt"));
    EXPECT_EQ(besideMeetFile("/meets/zone/zone.mt4", "/elsewhere/zoneswim.txt"),
              std::filesystem::path("/elsewhere/zoneswim.txt"));
    EXPECT_EQ(besideMeetFile("/meets/zone/zone.mt4", "out/zoneswim.txt"), std::filesystem::path("out/zoneswim.txt"));
    EXPECT_EQ(besideMeetFile("zone.mt4", "topkeys.txt"), std::filesystem::current_path() / "topkeys.txt");
}

} // namespace
} // namespace wavelog::meetfile
