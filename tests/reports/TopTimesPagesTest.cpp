#include "reports/TopTimesPages.h"

#include "reports/FastestTimes.h"
#include "reports/MeetReportsFixture.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace wavelog::reports::test {
namespace {

using wavelog::test::readFile;

class TopTimesPagesTest : public MeetReportsTest {};

TEST_F(TopTimesPagesTest, AgeGroupsByMaximumAgeAndEventListsByStrokeThenDistance) {
    const auto meet = zoneMeet();
    FastestTimes ranking(m_db);
    TopTimesPages pages(ranking, meet);
    const auto groups = pages.get_age_groups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0], (AgeBounds{0, 10})); // the first event with maximum 10 is the 10 & under
    EXPECT_EQ(groups[1], (AgeBounds{11, 12}));
    EXPECT_EQ(groups[2], (AgeBounds{0, 25}));
    EXPECT_EQ(pages.make_eventlist("F", groups[0]), (std::vector<int>{7, 3})); // 25 free before 100 back
    EXPECT_EQ(pages.make_eventlist("F", groups[1]), (std::vector<int>{1, 8, 4}));
    EXPECT_EQ(pages.make_eventlist("N", groups[1]), (std::vector<int>{6}));
    EXPECT_TRUE(pages.make_eventlist("N", groups[2]).empty());
}

// Every file of a run, byte for byte: the pages (escaped names, columns, ties, relays, an event
// without swims), the index and frame pages, the list and the key files.
TEST_F(TopTimesPagesTest, WritesThePagesListAndKeyFiles) {
    const auto meet = zoneMeet();
    FastestTimes ranking(m_db);
    ranking.setCourseKey(1);
    TopTimesPages pages(ranking, meet);
    std::vector<std::string> shown;
    pages.setProgress([&](const std::string& name) { shown.push_back(name); });
    wavelog::test::TempDir out;
    std::filesystem::create_directory(out / "site");
    std::filesystem::create_directory(out / "work");
    pages.makePages(out / "site", out / "work", today);

    EXPECT_EQ(shown.size(), 8u);
    for (const char* name : {"frset.htm", "frindex.htm", "reslt1.htm", "reslt2.htm", "reslt3.htm", "reslt4.htm",
                             "reslt5.htm", "reslt6.htm", "reslt7.htm", "reslt8.htm"})
        expectGolden(out / "site" / name, std::string("web-pages/") + name);
    for (const char* name : {"swtext.txt", "girlkeys.txt", "boykeys.txt", "neuter.txt"}) {
        expectGolden(out / "work" / name, std::string("web-pages/") + name);
        EXPECT_FALSE(std::filesystem::exists(out / "site" / name)) << name << " belongs in the working folder";
    }
    // Names, club names and meet names are escaped; the markup of the page is not.
    const std::string fly = readFile(out / "site" / "reslt5.htm");
    EXPECT_NE(fly.find("Kim Al&lt;b&gt;ert"), std::string::npos);
    EXPECT_NE(fly.find("Summer &quot;Splash&quot;"), std::string::npos);
    EXPECT_EQ(fly.find("<b>ert"), std::string::npos);
}

// A run stopped after three pages: those pages are whole, no other file of the run appears, the
// lists keep what an earlier run wrote, and missing folders were made first. Then a folder that
// cannot be made is one error naming it.
TEST_F(TopTimesPagesTest, AStoppedRunLeavesWholePagesAndTheOldListsAndFoldersAreMade) {
    const auto meet = zoneMeet();
    FastestTimes ranking(m_db);
    TopTimesPages pages(ranking, meet);
    int told = 0;
    pages.setProgress([&](const std::string&) { ++told; });
    pages.setStopRequested([&] { return told == 3; });
    wavelog::test::TempDir out;
    std::filesystem::create_directory(out / "work");
    wavelog::test::writeFile(out / "work" / "swtext.txt", "earlier run\r\n");

    EXPECT_FALSE(pages.makePages(out / "new" / "site", out / "work", today));

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(out / "new" / "site"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"reslt1.htm", "reslt3.htm", "reslt7.htm"}));
    expectGolden(out / "new" / "site" / "reslt7.htm", "web-pages/reslt7.htm");
    EXPECT_EQ(readFile(out / "work" / "swtext.txt"), "earlier run\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out / "work"), {}), 1);

    wavelog::test::writeFile(out / "blocker", "a file, not a folder");
    pages.setStopRequested({});
    try {
        pages.makePages(out / "blocker" / "site", out / "work", today);
        ADD_FAILURE() << "a folder below a file was taken";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("blocker"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace wavelog::reports::test
