#include "reports/ZoneEntry.h"

#include "printing/TextPrinter.h"
#include "reports/MeetReportsFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace wavelog::reports::test {
namespace {

using wavelog::test::readFile;

class ZoneEntryTest : public MeetReportsTest {};

// Depth 5 with a tie on the fifth time writes six girls; boys, the 10 & under back and the senior
// fly follow in the meet's order; the relay, the breaststroke and the mixed IM write nothing.
TEST_F(ZoneEntryTest, WritesTheFastestEligibleKeysPerEventWithTiesAndPrintsTheReport) {
    const auto meet = zoneMeet();
    ZoneEntry zone(m_db, meet);
    printing::TextPrinter printer;
    wavelog::test::TempDir out;
    EXPECT_EQ(zone.make_zone_file(5, out / "zoneswim.txt", &printer), 11);
    expectGolden(out / "zoneswim.txt", "zone/zoneswim.txt");
    wavelog::test::writeFile(out / "report.txt", printer.text());
    expectGolden(out / "report.txt", "zone/report.txt");
}

TEST_F(ZoneEntryTest, EligibilityIsTheAgeAtTheZoneMeetAndOnlyRealTimesCount) {
    const auto meet = zoneMeet();
    ZoneEntry zone(m_db, meet);
    // Gil swam the 25 free at 9 and is 9 at the zone meet: in the 9-10 event.
    auto rows = zone.chooseSwimmers(*meet.getEvent(7), 5);
    ASSERT_EQ(rows.count(), 1u);
    EXPECT_EQ(rows.integer("SwimmerKey"), gil);
    EXPECT_EQ(rows.integer("Expr1"), 9);
    // Girls' 50 free at depth 3: Ann's best of two swims, no tie at the third place.
    rows = zone.chooseSwimmers(*meet.getEvent(1), 3);
    ASSERT_EQ(rows.count(), 3u);
    EXPECT_DOUBLE_EQ(rows.real("MinOfSwimTime"), 29.5);
    // A stored 0 takes a swimmer out of the event altogether.
    swim(bea, ReportsTest::meet("Zero Meet", day(2013, 5, 5)), db::StrokeKey::Free, 50, 0);
    rows = zone.chooseSwimmers(*meet.getEvent(1), 3);
    for (; !rows.eof(); rows.moveNext())
        EXPECT_NE(rows.integer("SwimmerKey"), bea);
    // The senior event's maximum of 25 stays 25 here: Kim (23) is eligible, a swimmer of 30 is not.
    const db::Key older = swimmer("Liz", "Long", "F", day(1983, 1, 1), 1);
    swim(older, ReportsTest::meet("Masters", day(2013, 5, 5)), db::StrokeKey::Fly, 100, 58.0);
    rows = zone.chooseSwimmers(*meet.getEvent(5), 5);
    ASSERT_EQ(rows.count(), 1u);
    EXPECT_EQ(rows.integer("SwimmerKey"), kim);
}

TEST_F(ZoneEntryTest, CountsDistinctMeetDatesAfterTheSeasonStart) {
    const auto meet = zoneMeet();
    ZoneEntry zone(m_db, meet);
    const db::Key sameDay = ReportsTest::meet("Same Day Dual", day(2013, 6, 8));
    swim(ian, sameDay, db::StrokeKey::Back, 50, 40.0);
    swim(ian, ReportsTest::meet("Season Start Day", day(1997, 9, 1)), db::StrokeKey::Back, 50, 41.0);
    EXPECT_EQ(zone.count_meets_since(ian), 1); // 8 June twice, 1 September 1997 not after the start
    EXPECT_EQ(zone.count_meets_since(hal), 1);
    const db::Key early = swimmer("Old", "Timer", "M", day(1985, 1, 1), 1);
    swim(early, ReportsTest::meet("Long Ago", day(1996, 1, 1)), db::StrokeKey::Free, 50, 25.0);
    EXPECT_EQ(zone.count_meets_since(early), 0);
}

TEST_F(ZoneEntryTest, ADepthBelowOneChoosesNobody) {
    const auto meet = zoneMeet();
    ZoneEntry zone(m_db, meet);
    wavelog::test::TempDir out;
    EXPECT_EQ(zone.make_zone_file(0, out / "z.txt", nullptr), 0);
    EXPECT_EQ(readFile(out / "z.txt"), "");
}

} // namespace
} // namespace wavelog::reports::test
