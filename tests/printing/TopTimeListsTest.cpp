/*
 * Tests TopTimeLists, which prints FastestTimes rankings of the zone meet into a TextPrinter and
 * appends swimmers' keys to a key file. Printed text and key files are checked against golden
 * files.
 */
#include "printing/TopTimeLists.h"

#include "printing/TextPrinter.h"
#include "reports/FastestTimes.h"
#include "reports/MeetReportsFixture.h"
#include "reports/RankingList.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace wavelog::reports::test {
namespace {

using wavelog::test::readFile;

class TopTimeListsTest : public MeetReportsTest {};

// One page per event, the top 25 of each; relays print their legs' club names; an event without
// swims prints its heading only; every printed individual swimmer's key goes to the key file.
TEST_F(TopTimeListsTest, PrintsEveryEventOnItsOwnPageAndAppendsTheKeys) {
    const auto meet = zoneMeet();
    FastestTimes ranking(m_db);
    printing::TextPrinter printer;
    printing::TopTimeLists lists(printer);
    wavelog::test::TempDir out;
    // Text already in the key file must stay at its start, which the last check of this test
    // confirms.
    wavelog::test::writeFile(out / "topkeys.txt", " 99 \r\n");
    lists.printEvents(ranking, meet, out / "topkeys.txt");
    // Seven form feeds separate eight pages, one per event.
    EXPECT_EQ(std::count(printer.text().begin(), printer.text().end(), '\f'), 7); // 8 pages
    wavelog::test::writeFile(out / "events.txt", printer.text());
    expectGolden(out / "events.txt", "printed/events.txt");
    expectGolden(out / "topkeys.txt", "printed/topkeys.txt");
    EXPECT_EQ(readFile(out / "topkeys.txt").rfind(" 99 \r\n", 0), 0u) << "the key file is appended to";
}

TEST_F(TopTimeListsTest, TopThreeListsShareAPageUntilFewerThanEightLinesRemain) {
    const auto meet = zoneMeet();
    FastestTimes ranking(m_db);
    // A page height of 20 * 240 twips makes the lists run out of room, so the rule that a list
    // starts a new page when fewer than eight lines remain is exercised.
    printing::TextPrinter printer(nullptr, 20 * 240);
    printing::TopTimeLists lists(printer);
    wavelog::test::TempDir out;
    lists.printTop3(ranking, meet, out / "topkeys.txt");
    // The second run appends the same keys again, so the file's two halves must be equal.
    lists.printTop3(ranking, meet, out / "topkeys.txt");
    wavelog::test::writeFile(out / "top3.txt", printer.text());
    expectGolden(out / "top3.txt", "printed/top3.txt");
    const std::string keys = readFile(out / "topkeys.txt");
    EXPECT_EQ(keys.substr(0, keys.size() / 2), keys.substr(keys.size() / 2)) << "a second run appends the same keys";
}

TEST_F(TopTimeListsTest, PrintsTheSearchedRankingUnderItsAgeAndSex) {
    FastestTimes ranking(m_db);
    printing::TextPrinter printer;
    printing::TopTimeLists lists(printer);
    const RankingQuery elevens{db::StrokeKey::Free, 50, "M", 11, 12, 1};
    lists.printRanking(RankingList::rank(m_db, elevens), elevens, "11-12");
    // Bounds of 0-0 rank nobody, and the expected text shows that an empty ranking prints no
    // heading at all.
    const RankingQuery twelves{db::StrokeKey::Free, 50, "M", 0, 0, 1};
    lists.printRanking(RankingList::rank(m_db, twelves), twelves, "12");
    EXPECT_EQ(
        printer.text(),
        "11-12 Boys  --  50 Free\n"
        "Hal Hayes                       AAA       27.01       Spring Open                             03-02-2013\n"
        "Ian Irwin                       BBB       28.30       Summer \"Splash\"                         06-08-2013\n");
}

} // namespace
} // namespace wavelog::reports::test
