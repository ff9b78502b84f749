// The import's event table and the reports' event list are taken from one reading of the meet
// file: for files without repeated event numbers they name the same events in the same order.
#include "import/MeetDescription.h"
#include "meetfile/Meet.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace wavelog::import {
namespace {

TEST(MeetFileViewsTest, EventTableAndEventListAgree) {
    const std::filesystem::path data = test::testDataDir();
    const struct {
        std::filesystem::path file;
        bool agesAsWritten; // the event list applies the senior rule to settings files
    } cases[] = {
        {data / "meet" / "sessions.mt4", true},
        {data / "meet" / "no-sessions-line.mt4", true},
        {data / "meet-reports" / "zone.mt4", true},
        {data / "meet" / "long-course.mt6", false},
        {data / ".." / ".." / "samples" / "bluegrass-champs.mt4", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        MeetDescription table;
        ASSERT_TRUE(table.read(c.file.string()));
        meetfile::Meet list;
        list.readMeet(c.file.string());
        ASSERT_GT(list.numEvents(), 0);
        ASSERT_EQ(table.heading().numEvents, list.numEvents());
        EXPECT_EQ(table.heading().name, list.Meetname());
        EXPECT_EQ(table.heading().date, list.MeetDate());
        for (int i = 1; i <= list.numEvents(); ++i) {
            const MeetEventRow& row = *table.event(i);
            const meetfile::clsEvents& event = *list.getEvent(i);
            EXPECT_EQ(std::stoi(row.number), event.Eventnumber()) << i;
            EXPECT_EQ(row.sex, event.sex()) << i;
            EXPECT_EQ(row.distance, event.Distance()) << i;
            if (!event.stroke().empty())
                EXPECT_EQ(row.strokeKey, event.getStrokeKey()) << i;
            if (c.agesAsWritten) {
                EXPECT_EQ(row.minage, event.Minage()) << i;
                EXPECT_EQ(row.maxage, event.Maxage()) << i;
            }
            EXPECT_EQ(row.slowcut, event.slowcut()) << i;
            EXPECT_EQ(row.fastcut, event.fastcut()) << i;
            EXPECT_EQ(row.finals, event.Final()) << i;
        }
    }
}

} // namespace
} // namespace wavelog::import
