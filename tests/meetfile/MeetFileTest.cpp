// The one reader of meet description files: which form it took a file for, items read as
// delimited fields wherever they stand, blank events, and the bound on the number of events.
#include "meetfile/MeetFile.h"

#include "meetfile/Meet.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace wavelog::meetfile {
namespace {

// Joins the name to the meet folder of the test data and returns it as a string, the form read
// takes.
std::string fixture(const std::string& name) {
    return (test::testDataDir() / "meet" / name).string();
}

// Each row gives a fixture, the layout the reader settled on, whether read reported success and
// how many problems it recorded. A missing file yields layout None with one problem. A settings
// file can be taken as Settings yet still fail when its meet section is absent.
TEST(MeetFileTest, LayoutOfEveryKindOfFile) {
    const struct {
        const char* name;
        MeetLayout layout;
        bool ok;
        std::size_t problems;
    } cases[] = {
        {"sessions.mt4", MeetLayout::Headed, true, 0},
        {"older-without-header.mt4", MeetLayout::Older, true, 0},
        {"wrong-header.mt4", MeetLayout::Unknown, false, 1},
        {"missing.mt4", MeetLayout::None, false, 1},
        {"long-course.mt6", MeetLayout::Settings, true, 0},
        // Its defaults are taken, but it is no meet file.
        {"no-meet-section.mt6", MeetLayout::Settings, false, 1},
        {"missing.mt6", MeetLayout::None, false, 1},
    };
    for (const auto& c : cases) {
        MeetFile file;
        // Meet::maxEvents is the bound, so no fixture here has events cut off.
        EXPECT_EQ(file.read(fixture(c.name), Meet::maxEvents), c.ok) << c.name;
        EXPECT_EQ(file.heading().layout, c.layout) << c.name;
        EXPECT_EQ(file.problems().size(), c.problems) << c.name;
        // The heading's event count must match the events vector in every row, failed reads
        // included.
        EXPECT_EQ(file.heading().numEvents, static_cast<int>(file.events().size())) << c.name;
    }
}

// Values come back as the file spells them, with no normalising: the second session's last event
// and sex, and the second event's number as text, stroke, slow cut and flags.
TEST(MeetFileTest, SessionsAndEventsAsWritten) {
    MeetFile file;
    ASSERT_TRUE(file.read(fixture("sessions.mt4"), Meet::maxEvents));
    const MeetFileHeading& h = file.heading();
    EXPECT_EQ(h.name, "Spring Invitational");
    EXPECT_EQ(h.course, "yds"); // as written: the event list and the import each take it their way
    EXPECT_EQ(h.distanceUnit, "YD");
    ASSERT_EQ(h.sessions.size(), 2u);
    EXPECT_EQ(h.sessions[1].name, "Saturday afternoon");
    EXPECT_EQ(h.sessions[1].lastEvent, 24);
    EXPECT_EQ(h.sessions[1].sex, "M");
    ASSERT_EQ(file.events().size(), 2u);
    const MeetFileEvent& second = file.events()[1];
    EXPECT_EQ(second.number, "2");
    EXPECT_EQ(second.stroke, "Butterfly");
    EXPECT_FLOAT_EQ(second.slowcut, 45.1f);
    EXPECT_FALSE(second.finals);
    EXPECT_FALSE(second.blank);
}

// The meet program wrote some files with Write #, several items to a line: the event list reads
// them as it reads a file of one item per line.
TEST(MeetFileTest, ItemsOnOneLineReadAsItemsOnTheirOwnLines) {
    test::TempDir dir;
    // Both files share this heading with one session. They differ only in how each event's nine
    // items are laid out, each followed by its links line, which is empty for the second event.
    const std::string heading = "Kelp 4.0\r\nSpring\r\nPool\r\n20010512\r\nSCM\r\nSessions: 1\r\nMorning\r\n2 F\r\n";
    test::writeFile(dir / "lines.mt4", heading + "1\r\nF\r\n11\r\n12\r\n100\r\nBack\r\n75.5\r\n60\r\n1\r\nlinks\r\n" +
                                           "2\r\nm\r\n13\r\n14\r\n50\r\nFREE RELAY\r\n0\r\n0\r\n0\r\n\r\n");
    test::writeFile(dir / "fields.mt4", heading + "1, F, 11, 12, 100, Back, 75.5, 60, 1\r\nlinks\r\n" +
                                            "\"2\",\"m\",13,14,50,\"FREE RELAY\",0,0,0\r\n\r\n");
    // Both are read through Meet, so the comparison covers the event list built from the items,
    // not only the raw fields.
    Meet lines;
    lines.readMeet((dir / "lines.mt4").string());
    Meet fields;
    fields.readMeet((dir / "fields.mt4").string());
    ASSERT_EQ(lines.numEvents(), 2);
    ASSERT_EQ(fields.numEvents(), 2);
    for (int i = 1; i <= 2; ++i) {
        const clsEvents& a = *lines.getEvent(i);
        const clsEvents& b = *fields.getEvent(i);
        EXPECT_EQ(b.Eventnumber(), a.Eventnumber()) << i;
        EXPECT_EQ(b.eventName(), a.eventName()) << i;
        EXPECT_EQ(b.slowcut(), a.slowcut()) << i;
        EXPECT_EQ(b.fastcut(), a.fastcut()) << i;
        EXPECT_EQ(b.Final(), a.Final()) << i;
        EXPECT_EQ(b.Links(), a.Links()) << i;
    }
    // The quotes are stripped before the values are used: sex m, ages 13 and 14, distance 50, the
    // heading's SCM and the capital relay stroke build this name.
    EXPECT_EQ(fields.getEvent(2)->eventName(), "Boy's  13- 14 50 SCM Free Relay");
}

TEST(MeetFileTest, BlankEventIsReadButLeftOutOfTheEventList) {
    test::TempDir dir;
    // Event one takes ten lines, nine items and its links. The run of ten empty lines is a whole
    // event with every item empty, which is marked blank, and then event three follows.
    test::writeFile(dir / "gap.mt4", "Kelp 4.0\nGap\nPool\n20010512\nYDS\nSessions: 0\n"
                                     "1\nF\n11\n12\n100\nBack\n0\n0\n0\n\n"
                                     "\n\n\n\n\n\n\n\n\n\n"
                                     "3\nM\n11\n12\n50\nFly\n0\n0\n0\n\n");
    MeetFile file;
    ASSERT_TRUE(file.read((dir / "gap.mt4").string(), Meet::maxEvents));
    ASSERT_EQ(file.events().size(), 3u);
    EXPECT_TRUE(file.events()[1].blank);
    EXPECT_FALSE(file.events()[2].blank);
    // Meet drops the blank entry, so its second position holds event number 3: getEvent counts
    // positions, not event numbers.
    Meet meet;
    meet.readMeet((dir / "gap.mt4").string());
    ASSERT_EQ(meet.numEvents(), 2);
    EXPECT_EQ(meet.getEvent(2)->Eventnumber(), 3);
}

// Four events against a bound of 3: the read still succeeds, keeps three events and records one
// problem saying the rest are unread. This holds in both the line layout and the settings layout.
TEST(MeetFileTest, EventsBeyondTheBoundAreNotReadAndThatIsSaid) {
    test::TempDir dir;
    std::string text = "Kelp 4.0\nMany\nPool\n20010512\nYDS\nSessions: 0\n";
    for (int i = 1; i <= 4; ++i)
        text += std::to_string(i) + "\nF\n11\n12\n100\nBack\n0\n0\n0\n\n";
    test::writeFile(dir / "many.mt4", text);
    test::writeFile(dir / "many.mt6", "[Meet]\nEventCount=4\n");
    for (const char* name : {"many.mt4", "many.mt6"}) {
        MeetFile file;
        EXPECT_TRUE(file.read((dir / name).string(), 3)) << name;
        EXPECT_EQ(file.events().size(), 3u) << name;
        ASSERT_EQ(file.problems().size(), 1u) << name;
        EXPECT_NE(file.problems()[0].find("the rest are not read"), std::string::npos) << name;
        // The same object is read again with a bound of 4 and no problem remains, so each read
        // starts with an empty problem list.
        EXPECT_TRUE(file.read((dir / name).string(), 4)) << name;
        EXPECT_TRUE(file.problems().empty()) << name;
    }
}

// smallNumber skips leading blanks and stops where the number ends, so " 12 F" gives 12. It gives
// 3 for 2.5 and 1 for +.5x. It gives nothing for text with no number, for an empty string and for
// 32768, just past the 16-bit range whose low end -32768 is kept.
TEST(MeetFileTest, NumbersOfSixteenBits) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {{"12", 12},    {" 12 F", 12},      {"-3", -3},  {"2.5", 3}, {"32767", 32767},
                 {"32768", {}}, {"-32768", -32768}, {"ten", {}}, {"", {}},   {"+.5x", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(MeetFile::smallNumber(c.text), c.value) << c.text;
}

} // namespace
} // namespace wavelog::meetfile
