#include "reports/TopTimesPages.h"

#include "reports/FastestTimes.h"
#include "reports/MeetReportsFixture.h"
#include "support/TestSupport.h"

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

} // namespace
} // namespace wavelog::reports::test
