// The event list of meet description files: both file layouts, the event names and the walk over the events.
#include "meetfile/Meet.h"

#include "meetfile/MeetFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace wavelog::meetfile {
namespace {

// Path of a file in the meet folder of the test data, as a string.
std::string fixture(const std::string& name) {
    return (test::testDataDir() / "meet" / name).string();
}

// Builds an event through its setters, so the same normalising of sex and stroke applies as when a
// file is read; the course defaults to YDS.
clsEvents event(std::string_view sex, int minage, int maxage, int distance, std::string_view stroke,
                std::string_view course = "YDS") {
    clsEvents e;
    e.setSex(sex);
    e.setMinage(minage);
    e.setMaxage(maxage);
    e.setDistance(distance);
    e.setStroke(stroke);
    e.setCourse(course);
    return e;
}

// setStroke matches plain stroke names in any case, and long forms such as Butterfly. The relay
// text names Free Relay only in capitals, while IM with a trailing blank and the long medley name
// match nothing. Relay alone means Free Relay.
TEST(MeetEventsTest, StrokeValuesBecomeStrokeNames) {
    const struct {
        std::string_view value;
        std::string_view stroke;
    } cases[] = {
        {"Free", "Free"},
        {"freestyle", "Free"},
        {"FREE RELAY", "Free Relay"},
        {"free relay", "Free"},
        {"Butterfly", "Fly"},
        {"fly", "Fly"},
        {"Breaststroke", "Breast"},
        {"BACK", "Back"},
        {"im", "IM"},
        {"IM ", ""},
        {"Individual Medley", ""},
        {"Relay", "Free Relay"},
        {"Medley Relay", "Medley Relay"},
        {"Diving", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        clsEvents e;
        e.setStroke(c.value);
        EXPECT_EQ(e.stroke(), c.stroke) << "value \"" << c.value << "\"";
    }
    // A value that names no stroke keeps what an earlier value gave.
    clsEvents e;
    e.setStroke("Back");
    e.setStroke("Diving");
    EXPECT_EQ(e.stroke(), "Back");
}

// Age text: a minimum of 0 gives the maximum with &U, a maximum of 100 gives the minimum with /O,
// ages 0 to 25 give Senior, and other pairs give both numbers padded. Every age text starts with a
// blank. eventName puts a sex word, which for F and M also depends on the ages, before the age
// text and strokeName (distance, course, stroke). Name leaves out the sex word and the course. The
// F and M words end in a blank and the X word does not, hence one or two spaces.
TEST(MeetEventsTest, AgeTextsAndNames) {
    const struct {
        clsEvents e;
        std::string_view ages, strokeName, eventName, name;
    } cases[] = {
        {event("F", 11, 12, 100, "Free"), " 11- 12", " 100 YDS Free", "Girl's  11- 12 100 YDS Free",
         " 11- 12 100 Free"},
        {event("M", 0, 10, 50, "Fly"), " 10&U", " 50 YDS Fly", "Boy's  10&U 50 YDS Fly", " 10&U 50 Fly"},
        {event("F", 15, 100, 200, "IM"), " 15/O", " 200 YDS IM", "Women's  15/O 200 YDS IM", " 15/O 200 IM"},
        {event("M", 0, 25, 400, "FREE RELAY", "LCM"), " Senior ", " 400 LCM Free Relay",
         "Men's  Senior  400 LCM Free Relay", " Senior  400 Free Relay"},
        {event("X", 13, 14, 100, "Back"), " 13- 14", " 100 YDS Back", "Swimmer's 13- 14 100 YDS Back",
         " 13- 14 100 Back"},
        {event("X", 0, 99, 100, "Back"), " 99&U", " 100 YDS Back", "Swimmer's 99&U 100 YDS Back", " 99&U 100 Back"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.e.AgeString(), c.ages);
        EXPECT_EQ(c.e.strokeName(), c.strokeName);
        EXPECT_EQ(c.e.eventName(), c.eventName);
        EXPECT_EQ(c.e.Name(), c.name);
    }
}

// "  female" becomes F. The stroke key follows the current stroke, 7 for Medley Relay and 3 for
// Breast, and isRelay goes with it, so changing the stroke clears it.
TEST(MeetEventsTest, SexIsOneCapitalAndRelaysAreKnownByStroke) {
    clsEvents e = event("  female", 0, 10, 200, "Medley Relay");
    EXPECT_EQ(e.sex(), "F");
    EXPECT_EQ(e.getStrokeKey(), 7);
    EXPECT_TRUE(e.isRelay());
    e.setStroke("Breast");
    EXPECT_EQ(e.getStrokeKey(), 3);
    EXPECT_FALSE(e.isRelay());
}

// Through Meet, the heading's lower-case course becomes YDS with key 1, each event takes that
// course and the session lines are passed over. getEvent counts from 1, giving nullptr at 0 and
// past the last event, and a clean read leaves no problems.
TEST(MeetTextFileTest, SessionsAreSkippedAndEventsTakeTheMeetCourse) {
    Meet meet;
    meet.readMeet(fixture("sessions.mt4"));
    EXPECT_EQ(meet.Meetname(), "Spring Invitational");
    EXPECT_EQ(meet.Location(), "Pool of the Valley");
    EXPECT_EQ(meet.MeetDate(), (db::Date{2001, 5, 12}));
    EXPECT_EQ(meet.getCourse(), "YDS");
    EXPECT_EQ(meet.getCourseKey(), 1);
    ASSERT_EQ(meet.numEvents(), 2);
    const clsEvents& first = *meet.getEvent(1);
    EXPECT_EQ(first.Eventnumber(), 1);
    EXPECT_EQ(first.sex(), "F");
    EXPECT_EQ(first.Minage(), 11);
    EXPECT_EQ(first.Maxage(), 12);
    EXPECT_EQ(first.Distance(), 100);
    EXPECT_EQ(first.stroke(), "Free");
    EXPECT_FLOAT_EQ(first.slowcut(), 130.5f);
    EXPECT_FLOAT_EQ(first.fastcut(), 105.2f);
    EXPECT_TRUE(first.Final());
    EXPECT_EQ(first.Links(), "links one");
    EXPECT_EQ(first.course(), "YDS");
    const clsEvents& second = *meet.getEvent(2);
    EXPECT_EQ(second.Eventnumber(), 2);
    EXPECT_EQ(second.stroke(), "Fly");
    EXPECT_FALSE(second.Final());
    EXPECT_EQ(second.eventName(), "Boy's  10&U 50 YDS Fly");
    EXPECT_EQ(meet.getEvent(0), nullptr);
    EXPECT_EQ(meet.getEvent(3), nullptr);
    EXPECT_TRUE(meet.problems().empty());
}

// The sixth line is taken as the sessions line and its text is not kept, yet both events still
// come through whole, starting at number 7.
TEST(MeetTextFileTest, LineSixThatIsNoSessionsLineIsLost) {
    Meet meet;
    meet.readMeet(fixture("no-sessions-line.mt4"));
    ASSERT_EQ(meet.numEvents(), 2);
    EXPECT_EQ(meet.getEvent(1)->Eventnumber(), 7);
    EXPECT_EQ(meet.getEvent(1)->strokeName(), " 50 LCM Back");
    EXPECT_EQ(meet.getEvent(2)->Eventnumber(), 8);
    EXPECT_EQ(meet.getEvent(2)->stroke(), "IM");
    EXPECT_EQ(meet.getEvent(2)->Links(), "y");
}

// Of two events with one number only the first is kept, so two remain. Event 5 shows the
// lower-case relay text read as Free and its ages read as Senior, and event 6 has a stroke value
// that names none.
TEST(MeetTextFileTest, SecondEventOfANumberIsLeftOut) {
    Meet meet;
    meet.readMeet(fixture("duplicate-event.mt4"));
    ASSERT_EQ(meet.numEvents(), 2);
    EXPECT_EQ(meet.getEvent(1)->Eventnumber(), 5);
    EXPECT_EQ(meet.getEvent(1)->sex(), "F");
    EXPECT_EQ(meet.getEvent(1)->stroke(), "Free"); // only the capital form names the relay
    EXPECT_EQ(meet.getEvent(1)->AgeString(), " Senior ");
    EXPECT_EQ(meet.getEvent(2)->Eventnumber(), 6);
    EXPECT_EQ(meet.getEvent(2)->stroke(), "");
}

TEST(MeetTextFileTest, FilesOfNeitherLayoutGiveNoEventsAndSayWhy) {
    for (const char* name : {"wrong-header.mt4", "older-without-header.mt4", "missing.mt4", "missing.mt6"}) {
        Meet meet;
        meet.readMeet(fixture("sessions.mt4"));
        meet.readMeet(fixture(name));
        EXPECT_EQ(meet.numEvents(), 0) << name;
        EXPECT_EQ(meet.Meetname(), "") << name;
        EXPECT_EQ(meet.firstevent(), nullptr) << name;
        ASSERT_EQ(meet.problems().size(), 1u) << name;
    }
}

// One unreadable date gives one problem and an invalid date. An age line that is no number leaves
// the minimum at its default of 0, and an event cut short by the end of the file keeps its
// defaults yet stays in the list.
TEST(MeetTextFileTest, UnreadableValuesKeepTheirDefaultsAndCutEventsAreKept) {
    Meet meet;
    meet.readMeet(fixture("date-not-a-date.mt4"));
    EXPECT_FALSE(meet.MeetDate().valid());
    ASSERT_EQ(meet.problems().size(), 1u);
    EXPECT_NE(meet.problems()[0].find("is not a date"), std::string::npos);
    ASSERT_EQ(meet.numEvents(), 2);
    EXPECT_EQ(meet.getEvent(1)->Minage(), 0); // "ten"
    EXPECT_EQ(meet.getEvent(1)->Maxage(), 12);
    // The file ends after the second event's stroke: the rest of it keeps the defaults.
    EXPECT_EQ(meet.getEvent(2)->stroke(), "Fly");
    EXPECT_EQ(meet.getEvent(2)->slowcut(), 0.0f);
    EXPECT_FALSE(meet.getEvent(2)->Final());
}

// This fixture has a date written as text but no events. readDateText trims blanks and accepts
// eight digits, month-day-year with dashes, and a year-first date between # marks. It refuses a
// day the calendar lacks, such as a 29th of February outside a leap year, a 13 in the month place,
// and an empty text.
TEST(MeetTextFileTest, DateLineMayBeANumberOrADateText) {
    Meet meet;
    meet.readMeet(fixture("date-as-text.mt4"));
    EXPECT_EQ(meet.MeetDate(), (db::Date{2001, 5, 12}));
    EXPECT_EQ(meet.numEvents(), 0);

    EXPECT_EQ(MeetFile::readDateText("20010229"), std::nullopt);
    EXPECT_EQ(MeetFile::readDateText(" 19991231 "), (db::Date{1999, 12, 31}));
    EXPECT_EQ(MeetFile::readDateText("12-31-1999"), (db::Date{1999, 12, 31}));
    EXPECT_EQ(MeetFile::readDateText("#1999-12-31#"), (db::Date{1999, 12, 31}));
    EXPECT_EQ(MeetFile::readDateText("13/01/1999"), std::nullopt);
    EXPECT_EQ(MeetFile::readDateText(""), std::nullopt);
}

// The settings layout gives course key 2 here, the cuts come back as floats and the final flag as
// a boolean. The age rules are applied while reading rather than the ages being kept as written.
TEST(MeetSettingsFileTest, AgeGroupMeetWithSeniorRuleAndCourseCuts) {
    Meet meet;
    meet.readMeet(fixture("long-course.mt6"));
    EXPECT_EQ(meet.Meetname(), "Summer Long Course");
    EXPECT_EQ(meet.Location(), "City Pool");
    EXPECT_EQ(meet.MeetDate(), (db::Date{2001, 7, 14}));
    EXPECT_EQ(meet.getCourseKey(), 2);
    ASSERT_EQ(meet.numEvents(), 3);
    const clsEvents& back = *meet.getEvent(1);
    EXPECT_EQ(back.Eventnumber(), 11);
    EXPECT_EQ(back.sex(), "M");
    EXPECT_EQ(back.strokeName(), " 50 LCM Back");
    EXPECT_FLOAT_EQ(back.slowcut(), 45.5f);
    EXPECT_FLOAT_EQ(back.fastcut(), 30.0f);
    EXPECT_FALSE(back.Final());
    const clsEvents& free = *meet.getEvent(2);
    EXPECT_EQ(free.Maxage(), 99); // 25 is the open group
    EXPECT_EQ(free.AgeString(), " 15- 99");
    EXPECT_TRUE(free.Final());
    const clsEvents& relay = *meet.getEvent(3);
    EXPECT_EQ(relay.Minage(), 0); // AgeClass Senior ignores the ages written
    EXPECT_EQ(relay.Maxage(), 99);
    EXPECT_EQ(relay.AgeString(), " 99&U");
    EXPECT_TRUE(relay.isRelay());
}

// Keys missing from this fixture take defaults: course YDS, and each event female, 100, Free, ages
// 0 to 99, numbered by its position.
TEST(MeetSettingsFileTest, SeniorMeetAndDefaults) {
    Meet meet;
    meet.readMeet(fixture("senior.mt6"));
    EXPECT_EQ(meet.Location(), "here");
    EXPECT_EQ(meet.getCourse(), "YDS");
    EXPECT_EQ(meet.MeetDate(), (db::Date{2001, 7, 14}));
    ASSERT_EQ(meet.numEvents(), 2);
    for (int i = 1; i <= 2; ++i) {
        const clsEvents& e = *meet.getEvent(i);
        EXPECT_EQ(e.Eventnumber(), i);
        EXPECT_EQ(e.sex(), "F");
        EXPECT_EQ(e.Distance(), 100);
        EXPECT_EQ(e.stroke(), "Free");
        EXPECT_EQ(e.Minage(), 0);
        EXPECT_EQ(e.Maxage(), 99);
    }
}

// A settings file without a [Meet] section gives no events, yet its location is still taken, and
// the problem names the section. The second read on the same object shows the first read's
// problems are cleared, and its date problem quotes the text that was not understood.
TEST(MeetSettingsFileTest, WithoutMeetSectionOrDateNothingIsTakenAndTheReasonIsGiven) {
    Meet meet;
    meet.readMeet(fixture("no-meet-section.mt6"));
    EXPECT_EQ(meet.numEvents(), 0);
    EXPECT_EQ(meet.Location(), "here");
    ASSERT_FALSE(meet.problems().empty());
    EXPECT_NE(meet.problems()[0].find("[Meet]"), std::string::npos);

    meet.readMeet(fixture("date-not-a-date.mt6"));
    EXPECT_FALSE(meet.MeetDate().valid());
    EXPECT_EQ(meet.numEvents(), 1);
    ASSERT_EQ(meet.problems().size(), 1u);
    EXPECT_NE(meet.problems()[0].find("14th of July"), std::string::npos);
}

// The extension is matched without regard to case, so the file is still read in the settings
// layout with its three events.
TEST(MeetSettingsFileTest, ExtensionInCapitalsIsStillASettingsFile) {
    test::TempDir dir;
    test::writeFile(dir / "SUMMER.MT6", test::readFile(fixture("long-course.mt6")));
    Meet meet;
    meet.readMeet((dir / "SUMMER.MT6").string());
    EXPECT_EQ(meet.numEvents(), 3);
}

// A count of 30000 is clipped to Meet::maxEvents and the clipping is reported as a problem.
TEST(MeetSettingsFileTest, HugeEventCountIsBounded) {
    test::TempDir dir;
    test::writeFile(dir / "big.mt6", "[Meet]\nEventCount=30000\n");
    Meet meet;
    meet.readMeet((dir / "big.mt6").string());
    EXPECT_EQ(meet.numEvents(), Meet::maxEvents);
    EXPECT_FALSE(meet.problems().empty());
}

// A settings file holding only an event count still yields that many events, numbered from 1. The
// walk has nothing until firstevent starts it, and nextEvent then moves on one at a time until
// hasMoreEvents turns false.
TEST(MeetWalkTest, WalkOverThreeEventsAndOverOne) {
    test::TempDir dir;
    std::string three = "[Meet]\nEventCount=3\n";
    test::writeFile(dir / "three.mt6", three);
    Meet meet;
    meet.readMeet((dir / "three.mt6").string());
    EXPECT_FALSE(meet.hasMoreEvents());
    EXPECT_EQ(meet.firstevent()->Eventnumber(), 1);
    EXPECT_TRUE(meet.hasMoreEvents());
    EXPECT_EQ(meet.nextEvent()->Eventnumber(), 2);
    EXPECT_TRUE(meet.hasMoreEvents());
    EXPECT_EQ(meet.nextEvent()->Eventnumber(), 3);
    EXPECT_FALSE(meet.hasMoreEvents());

    // With one event, nextEvent after firstevent returns that same event once more before the walk
    // ends; reading a new file also restarts the walk.
    test::writeFile(dir / "one.mt6", "[Meet]\nEventCount=1\n");
    meet.readMeet((dir / "one.mt6").string());
    EXPECT_EQ(meet.firstevent()->Eventnumber(), 1);
    EXPECT_TRUE(meet.hasMoreEvents());
    EXPECT_EQ(meet.nextEvent()->Eventnumber(), 1);
    EXPECT_FALSE(meet.hasMoreEvents());
}

} // namespace
} // namespace wavelog::meetfile
