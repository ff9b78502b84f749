// The meet-file import: the choice of times, the split and lead-off tables, the event table of the
// import's own reader, and whole imports of meet folders written by the tests (matching, relays,
// aliases, unmatched athletes, duplicate meets, damaged files, confirm or roll back).
#include "db/Schema.h"
#include "db/dBase.h"
#include "import/ImportError.h"
#include "import/ImportInteraction.h"
#include "import/ImportRun.h"
#include "import/Meet5Data.h"
#include "import/MeetDescription.h"
#include "import/MeetRecordWriter.h"
#include "import/MeetSplitTable.h"
#include "import/MeetTimeChoice.h"
#include "support/ScriptedInteraction.h"

#include <functional>
#include <gtest/gtest.h>

namespace wavelog::import {
namespace {

using test::MeetFolder;
using test::TestAthlete;
using test::TestEntry;

// Times are seconds, 0 meaning no time; a nonzero prelimFlagA or finalsFlagB rules that swim out.
EntryRecord entryOf(float prelim, float finals, std::uint8_t prelimA = 0, std::uint8_t finalsB = 0) {
    EntryRecord e;
    e.prelimTime = prelim;
    e.finalsTime = finals;
    e.prelimFlagA = prelimA;
    e.finalsFlagB = finalsB;
    return e;
}

// Expected values are {time, swimType, splitKind}: type 2 is a prelim swim and type 3 a finals
// swim. Fastest stores type 3 whenever a finals time is usable, even when the faster prelim gives
// the time and its splits (kind 2). A tie goes to the finals. A ruled-out prelim makes Prelim
// choose nothing but lets Fastest fall back to the finals; a ruled-out finals makes Fastest store
// the prelim as type 2.
TEST(MeetTimeChoiceTest, ChoiceModeTable) {
    const struct {
        ChoiceMode mode;
        EntryRecord entry;
        std::optional<MeetChosenTime> expected;
    } cases[] = {
        {ChoiceMode::Prelim, entryOf(65.32f, 64.10f), MeetChosenTime{65.32f, 2, 2}},
        {ChoiceMode::Final, entryOf(65.32f, 64.10f), MeetChosenTime{64.10f, 3, 3}},
        {ChoiceMode::Fastest, entryOf(65.32f, 64.10f), MeetChosenTime{64.10f, 3, 3}},
        // The prelim is faster: stored as type 3, with the prelim swim's own splits.
        {ChoiceMode::Fastest, entryOf(63.00f, 64.10f), MeetChosenTime{63.00f, 3, 2}},
        {ChoiceMode::Fastest, entryOf(64.10f, 64.10f), MeetChosenTime{64.10f, 3, 3}},
        {ChoiceMode::Fastest, entryOf(65.32f, 0), MeetChosenTime{65.32f, 2, 2}},
        {ChoiceMode::Fastest, entryOf(0, 64.10f), MeetChosenTime{64.10f, 3, 3}},
        {ChoiceMode::Fastest, entryOf(0, 0), std::nullopt},
        {ChoiceMode::Prelim, entryOf(65.32f, 64.10f, 1), std::nullopt},
        {ChoiceMode::Prelim, entryOf(0, 64.10f), std::nullopt},
        {ChoiceMode::Final, entryOf(65.32f, 64.10f, 0, 1), std::nullopt},
        {ChoiceMode::Fastest, entryOf(63.00f, 64.10f, 1), MeetChosenTime{64.10f, 3, 3}},
        {ChoiceMode::Fastest, entryOf(63.00f, 64.10f, 0, 1), MeetChosenTime{63.00f, 2, 2}},
    };
    for (const auto& c : cases) {
        const auto chosen = MeetTimeChoice::choose(c.mode, c.entry);
        // Traces the mode number and both times so a failing row can be found in the table.
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " P " << c.entry.prelimTime << " F "
                                        << c.entry.finalsTime);
        ASSERT_EQ(chosen.has_value(), c.expected.has_value());
        if (chosen) {
            EXPECT_EQ(chosen->time, c.expected->time);
            EXPECT_EQ(chosen->swimType, c.expected->swimType);
            EXPECT_EQ(chosen->splitKind, c.expected->splitKind);
        }
    }
}

// Renders each stored split as "position->distance/strokeKey " so a whole result compares as one
// string.
std::string describe(const std::vector<SplitToStore>& splits) {
    std::string text;
    for (const auto& s : splits)
        text +=
            std::to_string(s.position) + "->" + std::to_string(s.distance) + "/" + std::to_string(s.strokeKey) + " ";
    return text;
}

// n is the number of cumulative splits recorded for the swim, and the result says which split
// positions are stored as swims of their own. Example: 200 free with 8 splits of 25 keeps position
// 2 as the 50 and position 4 as the 100. IM splits are stored as fly (4). Counts that do not
// divide the distance into a listed pattern, such as 100 with 3 or 1650 with 16, store nothing.
TEST(MeetSplitTableTest, SplitsByDistanceStrokeAndCount) {
    const struct {
        int distance;
        db::Key stroke;
        int n;
        std::string expected;
    } cases[] = {
        {100, 1, 2, "1->50/1 "},
        {100, 3, 4, "2->50/3 "},
        {100, 5, 2, "1->50/5 "},
        {200, 5, 4, "1->50/4 "},
        {200, 5, 8, "2->50/4 "},
        {200, 1, 4, "2->100/1 "},
        {200, 1, 8, "2->50/1 4->100/1 "},
        {400, 5, 4, "1->100/4 "},
        {400, 5, 8, "2->100/4 "},
        {400, 5, 16, "4->100/4 "},
        {400, 1, 4, "1->100/1 2->200/1 "},
        {400, 2, 8, "2->100/2 4->200/2 "},
        {400, 1, 16, "4->100/1 8->200/1 "},
        {500, 1, 10, "4->200/1 "},
        {500, 1, 20, "8->200/1 "},
        {800, 1, 8, "2->200/1 4->400/1 "},
        {800, 1, 16, "4->200/1 8->400/1 "},
        {1000, 1, 20, "4->200/1 10->500/1 "},
        {1000, 1, 40, "8->200/1 20->500/1 "},
        {1500, 1, 15, "2->200/1 8->800/1 "},
        {1500, 1, 30, "4->200/1 16->800/1 "},
        {1650, 1, 33, "10->500/1 20->1000/1 "},
        {1650, 1, 66, "20->500/1 40->1000/1 "},
        {50, 1, 1, ""},
        {100, 1, 3, ""},
        {200, 1, 6, ""},
        {1650, 1, 16, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(MeetSplitTable::splitsFor(c.distance, c.stroke, c.n)), c.expected)
            << c.distance << " stroke " << c.stroke << " n " << c.n;
}

// Gives the split position and distance of the first leg: a 400 relay with 16 splits of 25 has its
// 100 lead-off at position 4. A 100 relay, or a count such as 800 with 4, gives none.
TEST(MeetSplitTableTest, LeadOffByRelayDistanceAndWholeRelayCount) {
    const struct {
        int distance, n;
        std::optional<std::pair<int, int>> expected;
    } cases[] = {
        {200, 4, {{1, 50}}},   {200, 8, {{2, 50}}},   {200, 1, std::nullopt}, {400, 4, {{1, 100}}},
        {400, 8, {{2, 100}}},  {400, 16, {{4, 100}}}, {400, 2, std::nullopt}, {800, 8, {{2, 200}}},
        {800, 16, {{4, 200}}}, {800, 32, {{8, 200}}}, {800, 4, std::nullopt}, {100, 4, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto leadOff = MeetSplitTable::leadOffFor(c.distance, c.n);
        ASSERT_EQ(leadOff.has_value(), c.expected.has_value()) << c.distance << " n " << c.n;
        if (leadOff) {
            EXPECT_EQ(leadOff->position, c.expected->first);
            EXPECT_EQ(leadOff->distance, c.expected->second);
        }
    }
}

// Headed form: a version line, then name, location, date and course, then a sessions block, then
// events either as one comma-separated line or as one field per line, each ending with a links
// line.
TEST(MeetDescriptionTest, FieldsOfTheHeadedFormAndStrokeCodes) {
    test::TempDir dir;
    test::writeFile(dir / "m.mt4", "Kelp 4.0\r\nSpring, the big one\r\nValley Pool\r\n05/12/2001\r\nLCM\r\n"
                                   "Sessions: 1\r\nSaturday morning session of the meet\r\n2 F\r\n"
                                   "101A, f, 11, 12, 100, Free, 75.5, 60\r\n1\r\nfirst links\r\n"
                                   "102\r\nm\r\n13 \r\n14\r\n50\r\nFloat\r\n0\r\n0\r\n0\r\n\r\n"
                                   "103\r\nM\r\n0\r\n10\r\n25\r\nHopping\r\n0\r\n0\r\n0\r\n\r\n\r\n\r\n");
    MeetDescription meet;
    // Without an extension ".mt4" is appended before reading.
    ASSERT_TRUE(meet.read((dir / "m").string())); // ".mt4" is added
    const MeetFileHeading& h = meet.heading();
    EXPECT_EQ(h.name, "Spring, the big one");
    EXPECT_EQ(h.location, "Valley Pool");
    EXPECT_EQ(h.date, (db::Date{2001, 5, 12}));
    EXPECT_EQ(h.course, "LCM");
    EXPECT_EQ(h.distanceUnit, "M");
    ASSERT_EQ(h.sessions.size(), 1u);
    // The session name is cut to its first 25 characters.
    EXPECT_EQ(h.sessions[0].name, "Saturday morning session "); // 25 characters
    EXPECT_EQ(h.sessions[0].lastEvent, 2);
    EXPECT_EQ(h.sessions[0].sex, "F");
    ASSERT_EQ(h.numEvents, 3);
    const MeetEventRow& first = *meet.event(1);
    EXPECT_EQ(first.number, "101A");
    // Sex letters are upper-cased, as the lower-case "m" of event 102 shows.
    EXPECT_EQ(first.sex, "F");
    EXPECT_EQ(first.maxage, 12);
    EXPECT_EQ(first.distance, 100);
    EXPECT_EQ(first.strokeKey, 1);
    EXPECT_FLOAT_EQ(first.slowcut, 75.5f);
    EXPECT_TRUE(first.finals);
    EXPECT_EQ(first.links, "first links");
    EXPECT_EQ(meet.event(2)->strokeKey, 9);
    EXPECT_EQ(meet.event(2)->minage, 13);
    EXPECT_EQ(meet.event(3)->strokeKey, 9); // no known stroke: the one before
    EXPECT_EQ(meet.event(4), nullptr);

    // Stroke names are matched without regard to case; a bare "Relay" is the free relay, and
    // anything unknown returns the fallback passed in (42 here).
    const struct {
        const char* text;
        db::Key code;
    } strokes[] = {{"free", 1},   {"FREE RELAY", 6}, {"Free Relay", 6},  {"Fly", 4},     {"Butterfly", 4},
                   {"Breast", 3}, {"back", 2},       {"IM", 5},          {"Relay", 6},   {"Medley Relay", 7},
                   {"Diving", 8}, {"Walk", 10},      {"Unattached", 11}, {"Assist", 12}, {"Other", 42}};
    // Each name is read with the fallback 42, so only "Other" should come back unmapped.
    for (const auto& s : strokes)
        EXPECT_EQ(MeetDescription::strokeCode(s.text, 42), s.code) << s.text;
}

// The older form has no version line, location or sessions; its events are numbered in order with
// a leading space.
TEST(MeetDescriptionTest, OlderFormSettingsFormAndFilesOfNeitherForm) {
    test::TempDir dir;
    test::writeFile(dir / "old.mt4", "Spring Meet\r\n05/12/2001\r\nYDS\r\nF\r\n11\r\n12\r\n100\r\nBack\r\n0\r\n0\r\n"
                                     "M\r\n11\r\n12\r\n50\r\nFly\r\n0\r\n0\r\n");
    MeetDescription meet;
    ASSERT_TRUE(meet.read((dir / "old.mt4").string()));
    EXPECT_EQ(meet.heading().name, "Spring Meet");
    EXPECT_EQ(meet.heading().location, "");
    EXPECT_TRUE(meet.heading().sessions.empty());
    ASSERT_EQ(meet.heading().numEvents, 2);
    EXPECT_EQ(meet.event(1)->number, " 1");
    EXPECT_EQ(meet.event(2)->number, " 2");
    EXPECT_EQ(meet.event(2)->strokeKey, 4);
    EXPECT_FALSE(meet.event(1)->finals);
    EXPECT_EQ(meet.event(1)->links, "");

    // Settings form: an INI-style file, accepted with an upper-case extension, whose event numbers
    // carry no padding.
    test::writeFile(dir / "s.MT6", "[Meet]\nName=Summer\nDate=20010714\nEventCount=1\n[Event 1]\nMaxage=25\n"
                                   "Stroke=Medley Relay\n");
    ASSERT_TRUE(meet.read((dir / "s.MT6").string()));
    // The settings file names no location, yet the heading reports "here".
    EXPECT_EQ(meet.heading().location, "here");
    EXPECT_EQ(meet.heading().date, (db::Date{2001, 7, 14}));
    EXPECT_EQ(meet.event(1)->maxage, 25); // no senior rule here
    EXPECT_EQ(meet.event(1)->strokeKey, 7);
    EXPECT_EQ(meet.event(1)->number, "1");

    test::writeFile(dir / "notes.mt4", "Just some notes\r\nabout the meet\r\n");
    test::writeFile(dir / "bare.mt6", "[Events]\nEventCount=3\n");
    // The same reader is reused: each refused file leaves exactly one problem and no events from
    // the meet read before it.
    for (const char* name : {"notes.mt4", "bare.mt6", "missing.mt4"}) {
        EXPECT_FALSE(meet.read((dir / name).string())) << name;
        ASSERT_EQ(meet.problems().size(), 1u) << name;
        EXPECT_TRUE(meet.events().empty());
    }
}

using wavelog::test::ScriptedInteraction;

// Every test gets a fresh database with clubs ABC and the unnamed XYZ, the girls ANN and CAROL
// with birthdays, the boy BOB without one, and five girls' 11-12 events in the meet folder.
class MeetImportTest : public ::testing::Test {
protected:
    // Options default to a yards meet on 2001-05-12 in LSC KV.
    MeetImportTest() {
        db.createDB((dir / "results").string());
        db::Schema::createAll(db);
        abc = addClub("ABC", "Alpha Swim");
        xyz = addClub("XYZ", "");
        ann = addSwimmer("SMITH", "ANN", abc, "F", "1990-05-13");
        carol = addSwimmer("KING", "CAROL", abc, "F", "1991-01-01");
        bob = addSwimmer("JONES", "BOB", abc, "M", std::nullopt);
        folder.addEvent({1, "F", 11, 12, 100, "Free"});
        folder.addEvent({2, "F", 11, 12, 200, "Free"});
        folder.addEvent({3, "F", 11, 12, 400, "FREE RELAY"});
        folder.addEvent({4, "F", 11, 12, 200, "Medley Relay"});
        folder.addEvent({5, "F", 11, 12, 200, "IM"});
        options.meetName = "Spring Invitational";
        options.location = "Valley Pool";
        options.meetDate = db::Date{2001, 5, 12};
        options.courseKey = db::CourseKey::YDS;
        options.lsc = "KV";
    }

    db::Key addClub(const std::string& code, const std::string& name) {
        db.execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES (?1, ?2)", code, name);
        return db.lastInsertKey();
    }
    db::Key addSwimmer(const std::string& last, const std::string& first, db::Key club, const std::string& sex,
                       std::optional<std::string> birthday) {
        db.execute("INSERT INTO Swimmers (Lastname, Firstname, Name, ClubKey, Sex, Birthday) VALUES "
                   "(?1, ?2, ?3, ?4, ?5, ?6)",
                   last, first, last + ", " + first, club, sex, birthday);
        return db.lastInsertKey();
    }

    // Runs the import in one transaction as the dialog does; returns the summary.
    ImportSummary runImport(bool addUnmatched = false) {
        const std::string meetFile = folder.write(dir.path());
        ImportSummary summary;
        ImportRun::run(db, interaction, [&] {
            Meet5Data data(db);
            data.setOptions(options);
            summary = data.Import(meetFile, addUnmatched, interaction);
        });
        return summary;
    }

    // Runs a count query and reads its single value as an integer.
    std::int64_t count(const std::string& sqlCount) { return db::asInt(db.scalar(sqlCount)); }
    std::int64_t rows(const std::string& table) { return count("SELECT count(*) FROM " + table); }

    test::TempDir dir;
    db::dBase db;
    MeetFolder folder;
    ImportOptions options;
    ScriptedInteraction interaction;
    db::Key abc = 0, xyz = 0, ann = 0, carol = 0, bob = 0;
};

// ANN, born 1990-05-13, swims on 2001-05-12, one day before turning 11, so her age is 10. In
// Prelim mode the 200 with finals only and the flagged prelim count as NoTime, and event 9 as
// EventNotInMeet.
TEST_F(MeetImportTest, FoundAthletesSwimsWithAgeCourseClubAndAttachedFlag) {
    const int a = folder.addAthlete({.first = "ANN", .last = "SMITH", .birth = 900513.0f, .club = "ABC"});
    folder.addEntry(a, {.event = 1, .prelim = 65.32f, .finals = 64.10f});
    folder.addEntry(a, {.event = 2, .finals = 221.5f, .attached = 0});
    folder.addEntry(a, {.event = 9, .prelim = 30.0f}); // no such event
    folder.addEntry(a, {.event = 1, .prelim = 66.0f, .prelimA = 1});
    options.choice = ChoiceMode::Prelim;
    const ImportSummary summary = runImport();
    EXPECT_TRUE(summary.meetIsNew);
    EXPECT_EQ(summary.individualSwims, 1);
    EXPECT_EQ(summary.passedOverCount(PassOver::NoTime), 2);
    EXPECT_EQ(summary.passedOverCount(PassOver::EventNotInMeet), 1);
    auto swim = db.openRecord("SELECT * FROM Events");
    ASSERT_EQ(swim.count(), 1);
    EXPECT_EQ(swim.integer("SwimmerKey"), ann);
    EXPECT_NEAR(swim.real("SwimTime"), 65.32, 1e-6);
    EXPECT_EQ(swim.integer("SwimType"), 2);
    EXPECT_EQ(swim.integer("Age"), 10);
    EXPECT_EQ(swim.integer("CourseKey"), 1);
    EXPECT_EQ(swim.integer("ClubKey"), abc);
    EXPECT_EQ(swim.integer("StrokeKey"), 1);
    EXPECT_EQ(swim.integer("Distance"), 100);
    EXPECT_EQ(swim.integer("MeetKey"), summary.meetKey);

    // Final time mode takes the finals, and the unattached swim shows as such.
    db.execute("DELETE FROM Events");
    db.execute("DELETE FROM Meets");
    // Final mode picks up the 100's finals and the 200's unattached finals; the flagged entry has
    // no finals and is skipped.
    options.choice = ChoiceMode::Final;
    runImport();
    swim = db.openRecord("SELECT * FROM Events ORDER BY Distance");
    ASSERT_EQ(swim.count(), 2);
    EXPECT_NEAR(swim.real("SwimTime"), 64.10, 1e-6);
    EXPECT_EQ(swim.integer("SwimType"), 3);
    swim.moveNext();
    EXPECT_NEAR(swim.real("SwimTime"), 221.5, 1e-6);
    EXPECT_EQ(swim.integer("Attached"), 0);
}

// The eight cumulative 25 splits are i*16 seconds, the last set to the 130.5 time. For a 200 free
// that keeps split 2 (32.0) and split 4 (64.0).
TEST_F(MeetImportTest, SplitsOfA200FreeAreStoredOnlyWhenAskedAndWhenTheyEndAtTheTime) {
    const int a = folder.addAthlete({.first = "ANN", .last = "SMITH", .birth = 900513.0f, .club = "ABC"});
    std::vector<std::pair<float, int>> prelims;
    for (int i = 1; i <= 8; ++i)
        prelims.push_back({i * 16.0f, 2});
    prelims.back().first = 130.5f;
    folder.addEntry(a, {.event = 2, .prelim = 130.5f}, prelims);
    // The swim itself is stored, but its splits end at 130.5, not 131.0, so only its splits are
    // passed over.
    folder.addEntry(a, {.event = 2, .prelim = 131.0f}, prelims); // last split 130.50: not this swim's
    options.choice = ChoiceMode::Prelim;
    options.importSplits = true;
    const ImportSummary summary = runImport();
    EXPECT_EQ(summary.splits, 2);
    EXPECT_EQ(summary.passedOverCount(PassOver::SplitsNotMatching), 1);
    auto splits = db.openRecord("SELECT * FROM Events WHERE SplitEventKey <> 0 ORDER BY Distance");
    ASSERT_EQ(splits.count(), 2);
    EXPECT_EQ(splits.integer("Distance"), 50);
    EXPECT_NEAR(splits.real("SwimTime"), 32.0, 1e-6);
    EXPECT_EQ(splits.integer("SwimType"), 2);
    // Split rows have no age and point at their parent swim through SplitEventKey.
    EXPECT_TRUE(splits.isNull("Age"));
    const auto parent = splits.integer("SplitEventKey");
    EXPECT_NEAR(db::asReal(db.scalar("SELECT SwimTime FROM Events WHERE EventKey = ?1", parent)), 130.5, 1e-6);
    splits.moveNext();
    EXPECT_EQ(splits.integer("Distance"), 100);
    EXPECT_NEAR(splits.real("SwimTime"), 64.0, 1e-6);

    db.execute("DELETE FROM Events");
    db.execute("DELETE FROM Meets");
    // Without importSplits only the two swims are stored.
    options.importSplits = false;
    EXPECT_EQ(runImport().splits, 0);
    EXPECT_EQ(rows("Events"), 2);
}

// Each split pair is (time, kind): kind 2 belongs to the prelim swim and kind 3 to the finals
// swim.
TEST_F(MeetImportTest, FasterPrelimKeepsThePrelimSwimsSplits) {
    const int a = folder.addAthlete({.first = "ANN", .last = "SMITH", .birth = 900513.0f, .club = "ABC"});
    folder.addEntry(a, {.event = 1, .prelim = 63.00f, .finals = 64.10f},
                    {{30.1f, 2}, {63.00f, 2}, {31.5f, 3}, {64.10f, 3}});
    options.importSplits = true; // Fastest is the default
    const ImportSummary summary = runImport();
    EXPECT_EQ(summary.splits, 1);
    auto rowsOf = db.openRecord("SELECT * FROM Events ORDER BY EventKey");
    ASSERT_EQ(rowsOf.count(), 2);
    EXPECT_NEAR(rowsOf.real("SwimTime"), 63.00, 1e-6);
    EXPECT_EQ(rowsOf.integer("SwimType"), 3);
    rowsOf.moveNext();
    EXPECT_NEAR(rowsOf.real("SwimTime"), 30.1, 1e-6); // the prelim's 50, not the finals' 31.50
    EXPECT_EQ(rowsOf.integer("Distance"), 50);
}

// A team is an athlete whose first name is its club code. Line-up slot 3 names ZOE, not yet known,
// and slot 4 names athlete 999, which does not exist. Lead-offs: ANN's 100 of the 400 free relay
// and CAROL's 50 back of the medley relay.
TEST_F(MeetImportTest, RelayTeamWithLegsAndLeadOff) {
    const int annNo = folder.addAthlete({.first = "ANN", .last = "SMITH", .birth = 900513.0f, .club = "ABC"});
    const int carolNo = folder.addAthlete({.first = "CAROL", .last = "KING", .birth = 910101.0f, .club = "ABC"});
    const int stranger = folder.addAthlete({.first = "ZOE", .last = "NOBODY", .club = "ABC"});
    const int team = folder.addAthlete({.first = "ABC", .last = "RELAY", .club = "ABC"});
    std::vector<std::pair<float, int>> splits;
    for (int i = 1; i <= 16; ++i)
        splits.push_back({i * 15.0f, 3});
    splits.back().first = 240.0f;
    folder.addEntry(team, {.event = 3, .finals = 240.0f, .lineUp = folder.addLineUp(annNo, carolNo, stranger, 999)},
                    splits);
    folder.addEntry(team, {.event = 4, .finals = 150.0f, .lineUp = folder.addLineUp(carolNo, annNo, 0, 0)},
                    {{35.0f, 3}, {70.0f, 3}, {110.0f, 3}, {150.0f, 3}});
    folder.addEntry(annNo, {.event = 1, .prelim = 65.0f});
    const ImportSummary summary = runImport();
    EXPECT_EQ(summary.relaySwims, 2);
    EXPECT_EQ(summary.relayLegs, 5); // ZOE's leg waits for the matching, which adds her at Close
    EXPECT_EQ(summary.leadOffs, 2);
    EXPECT_EQ(summary.relayTeamsAdded, 1);
    EXPECT_EQ(summary.passedOverCount(PassOver::LegSwimmerNotFound), 0);
    EXPECT_EQ(summary.passedOverCount(PassOver::LegNamesNoAthlete), 1);
    EXPECT_EQ(interaction.unmatchedEntries.size(), 1u); // ZOE NOBODY, not the team

    // The relay team row added for the club carries the club's name.
    const auto teamKey = db::asInt(db.scalar("SELECT SwimmerKey FROM Swimmers WHERE Name = 'Alpha Swim'"));
    EXPECT_EQ(
        db.openRecord("SELECT Lastname, Firstname FROM Swimmers WHERE SwimmerKey = ?1", teamKey).text("Firstname"),
        "Swim");
    auto relay = db.openRecord("SELECT * FROM Events WHERE SwimmerKey = ?1 ORDER BY Distance DESC", teamKey);
    ASSERT_EQ(relay.count(), 2);
    const auto freeRelay = relay.integer("EventKey");
    EXPECT_EQ(relay.integer("StrokeKey"), 6);
    EXPECT_EQ(relay.integer("ClubKey"), abc);
    EXPECT_TRUE(relay.isNull("Age"));
    relay.moveNext();
    const auto medleyRelay = relay.integer("EventKey");

    auto legs = db.openRecord("SELECT KidKey, LegNumber FROM Relay WHERE EventKey = ?1 ORDER BY LegNumber", freeRelay);
    ASSERT_EQ(legs.count(), 3);
    EXPECT_EQ(legs.integer("KidKey"), ann);
    legs.moveNext();
    EXPECT_EQ(legs.integer("KidKey"), carol);
    EXPECT_EQ(legs.integer("LegNumber"), 2);
    legs.moveNext();
    EXPECT_EQ(legs.integer("KidKey"),
              db::asInt(db.scalar("SELECT SwimmerKey FROM Swimmers WHERE Lastname = 'NOBODY'")));

    auto leadOff = db.openRecord("SELECT * FROM Events WHERE SplitEventKey = ?1", freeRelay);
    ASSERT_EQ(leadOff.count(), 1);
    EXPECT_EQ(leadOff.integer("SwimmerKey"), ann);
    EXPECT_EQ(leadOff.integer("Distance"), 100);
    // Sixteen splits of 15 seconds: split 4 is the 100 lead-off, 4 * 15 = 60.
    EXPECT_NEAR(leadOff.real("SwimTime"), 60.0, 1e-6); // the 4th of 16 splits
    EXPECT_EQ(leadOff.integer("StrokeKey"), 1);
    EXPECT_EQ(leadOff.integer("SwimType"), 3);
    EXPECT_EQ(leadOff.integer("Attached"), 1);

    leadOff = db.openRecord("SELECT * FROM Events WHERE SplitEventKey = ?1", medleyRelay);
    ASSERT_EQ(leadOff.count(), 1);
    EXPECT_EQ(leadOff.integer("SwimmerKey"), carol);
    EXPECT_EQ(leadOff.integer("StrokeKey"), 2); // backstroke leads a medley relay
    EXPECT_EQ(leadOff.integer("Distance"), 50);
    EXPECT_NEAR(leadOff.real("SwimTime"), 35.0, 1e-6);
}

// ZOE's leg and lead-off are stored only after the matching assigns her entry to CAROL, so both
// end up under CAROL's key.
TEST_F(MeetImportTest, LegsOfAnAthleteMatchedLaterWaitForTheMatching) {
    const int team = folder.addAthlete({.first = "ABC", .last = "RELAY", .club = "ABC"});
    const int zoe = folder.addAthlete({.first = "ZOE", .last = "NOBODY", .club = "ABC"});
    const int annNo = folder.addAthlete({.first = "ANN", .last = "SMITH", .birth = 900513.0f, .club = "ABC"});
    folder.addEntry(team, {.event = 4, .finals = 150.0f, .lineUp = folder.addLineUp(zoe, annNo, 0, 0)},
                    {{35.0f, 3}, {70.0f, 3}, {110.0f, 3}, {150.0f, 3}});
    interaction.match = [&](MatchingSession& s) { s.assign(0, carol); };
    const ImportSummary summary = runImport();
    EXPECT_EQ(summary.relayLegs, 2);
    EXPECT_EQ(summary.leadOffs, 1);
    auto legs = db.openRecord("SELECT KidKey FROM Relay ORDER BY LegNumber");
    ASSERT_EQ(legs.count(), 2);
    EXPECT_EQ(legs.integer("KidKey"), carol);
    legs.moveNext();
    EXPECT_EQ(legs.integer("KidKey"), ann);
    const auto leadOff = db.openRecord("SELECT * FROM Events WHERE SplitEventKey > 0");
    ASSERT_EQ(leadOff.count(), 1);
    EXPECT_EQ(leadOff.integer("SwimmerKey"), carol);
    EXPECT_NEAR(leadOff.real("SwimTime"), 35.0, 1e-6);
}

// Only QRS is aliased by the script. TUV is left without an alias, WWW of the NE LSC never reaches
// the alias choice, and RELAY TEAM is taken as no swimmer.
TEST_F(MeetImportTest, ClubAliasesUnknownClubsAndRelayNamedAthletes) {
    const int aliased = folder.addAthlete({.first = "ANN", .last = "SMITH", .birth = 900513.0f, .club = "QRS"});
    const int dropped = folder.addAthlete({.first = "BOB", .last = "JONES", .club = "TUV"});
    const int relayName = folder.addAthlete({.first = "RELAY", .last = "TEAM", .club = "ABC"});
    const int otherLsc =
        folder.addAthlete({.first = "CAROL", .last = "KING", .birth = 910101.0f, .club = "WWW", .lsc = "NE"});
    for (int a : {aliased, dropped, relayName, otherLsc})
        folder.addEntry(a, {.event = 1, .prelim = 70.0f});
    interaction.select = {{"QRS", "ABC"}};
    const ImportSummary summary = runImport();
    EXPECT_EQ(summary.individualSwims, 1);
    EXPECT_EQ(summary.passedOverCount(PassOver::ClubNotKnown), 2); // TUV left alone, WWW never offered
    EXPECT_EQ(summary.passedOverCount(PassOver::NotASwimmer), 1);
    EXPECT_TRUE(interaction.unmatchedEntries.empty());
    auto swim = db.openRecord("SELECT SwimmerKey, ClubKey FROM Events");
    EXPECT_EQ(swim.integer("SwimmerKey"), ann);
    EXPECT_EQ(swim.integer("ClubKey"), abc);
}

// The first assign to BOB is refused for sex and shows the message; the entry stays at index 0 and
// goes to CAROL. FAY remains and is added at Close as Unmatched (RegStatus 3) with both her swims.
TEST_F(MeetImportTest, UnmatchedAthletesAssignedRefusedForSexAndAddedAtClose) {
    const int eve = folder.addAthlete({.first = "EVE", .last = "NEWMAN", .club = "ABC"});
    const int fay = folder.addAthlete({.first = "FAY", .last = "SMITH-JONES", .club = "ABC"});
    folder.addEntry(eve, {.event = 1, .prelim = 70.0f});
    folder.addEntry(fay, {.event = 1, .prelim = 71.0f});
    folder.addEntry(fay, {.event = 2, .prelim = 150.0f});
    interaction.match = [&](MatchingSession& session) {
        EXPECT_FALSE(session.assign(0, bob)); // BOB is a boy
        EXPECT_TRUE(session.assign(0, carol));
    };
    const ImportSummary summary = runImport();
    EXPECT_EQ(interaction.unmatchedEntries,
              (std::vector<std::string>{" 1 EVE NEWMAN - ABC", " 2 FAY SMITH-JONES - ABC"}));
    EXPECT_EQ(interaction.messages, (std::vector<std::string>{"Swimmers are not of same sex"}));
    EXPECT_EQ(summary.passedOverCount(PassOver::SexRefused), 1);
    EXPECT_EQ(count("SELECT count(*) FROM Events WHERE SwimmerKey = " + std::to_string(carol)), 1);
    EXPECT_EQ(count("SELECT count(*) FROM Events WHERE SwimmerKey = " + std::to_string(bob)), 0);
    EXPECT_EQ(summary.swimmersAddedUnmatched, 1);
    auto fayRow = db.openRecord("SELECT SwimmerKey, RegStatus, ClubKey FROM Swimmers WHERE Lastname = 'SMITH-JONES'");
    ASSERT_EQ(fayRow.count(), 1);
    EXPECT_EQ(fayRow.integer("RegStatus"), 3);
    EXPECT_EQ(fayRow.integer("ClubKey"), abc);
    EXPECT_EQ(count("SELECT count(*) FROM Events WHERE SwimmerKey = " + std::to_string(fayRow.integer("SwimmerKey"))),
              2);
}

// With addUnmatched the athlete is added at once as registered (RegStatus 1) and the matching
// session gets no entries. Padded fields such as "EVE " and "F " are trimmed.
TEST_F(MeetImportTest, AddUnmatchedAddsRegisteredSwimmers) {
    const int eve = folder.addAthlete({.first = "EVE ",
                                       .last = "NEWMAN",
                                       .sex = "F ",
                                       .birth = 19900512,
                                       .initials = "EMN",
                                       .club = "ABC",
                                       .ussId = "EVEID000000001"});
    folder.addEntry(eve, {.event = 1, .prelim = 70.0f});
    folder.addEntry(eve, {.event = 5, .prelim = 170.0f});
    const ImportSummary summary = runImport(true);
    EXPECT_EQ(summary.swimmersAddedRegistered, 1);
    EXPECT_EQ(summary.individualSwims, 2);
    EXPECT_TRUE(interaction.unmatchedEntries.empty());
    auto eveRow = db.openRecord("SELECT * FROM Swimmers WHERE Lastname = 'NEWMAN'");
    ASSERT_EQ(eveRow.count(), 1);
    EXPECT_EQ(eveRow.text("Firstname"), "EVE");
    EXPECT_EQ(eveRow.integer("RegStatus"), 1);
    // What the athlete and extension records say is kept, and the swims have their ages.
    EXPECT_EQ(eveRow.text("Sex"), "F");
    EXPECT_EQ(eveRow.text("Birthday"), "1990-05-12");
    // Cbirth packs month, day and two-digit year: 5/12/90 gives 51290.
    EXPECT_EQ(eveRow.integer("Cbirth"), 51290);
    EXPECT_EQ(eveRow.text("Initials"), "EMN");
    EXPECT_EQ(eveRow.text("USSID"), "EVEID000000001");
    // Born 1990-05-12, EVE turns 11 on the meet day, 2001-05-12.
    EXPECT_EQ(count("SELECT count(*) FROM Events WHERE Age = 11"), 2);
}

// ANN born 1995 and a female BOB JONES both go to matching; the male BOB matches the stored BOB
// because a missing stored birthday does not block him.
TEST_F(MeetImportTest, NameLookUpNeverTakesAStoredSwimmerOfAnotherSexOrBirthday) {
    // SMITH ANN is stored born 1990-05-13 and female; JONES BOB male with no birthday.
    const int otherBirthday = folder.addAthlete({.first = "ANN", .last = "SMITH", .birth = 950101.0f, .club = "ABC"});
    const int otherSex = folder.addAthlete({.first = "BOB", .last = "JONES", .sex = "F", .club = "ABC"});
    const int same = folder.addAthlete({.first = "BOB", .last = "JONES", .sex = "M", .club = "ABC"});
    folder.addEntry(otherBirthday, {.event = 1, .prelim = 70.0f});
    folder.addEntry(otherSex, {.event = 1, .prelim = 71.0f});
    folder.addEntry(same, {.event = 1, .prelim = 72.0f});
    runImport();
    EXPECT_EQ(interaction.unmatchedEntries.size(), 2u);
    EXPECT_EQ(count("SELECT count(*) FROM Events WHERE SwimmerKey IN (" + std::to_string(ann) + ", " +
                    std::to_string(bob) + ")"),
              1);
    EXPECT_EQ(count("SELECT count(*) FROM Events WHERE SwimmerKey = " + std::to_string(bob)), 1);
}

// Added at Close rather than by addUnmatched, EVE still gets sex and birthday from the athlete
// record, so her swim gets age 11.
TEST_F(MeetImportTest, SwimmerAddedAtCloseKeepsWhatTheAthleteRecordSays) {
    const int eve = folder.addAthlete({.first = "EVE", .last = "NEWMAN", .sex = "F", .club = "ABC"});
    folder.addEntry(eve, {.event = 1, .prelim = 70.0f});
    const ImportSummary summary = runImport(false);
    EXPECT_EQ(summary.swimmersAddedUnmatched, 1);
    auto eveRow = db.openRecord("SELECT * FROM Swimmers WHERE Lastname = 'NEWMAN'");
    ASSERT_EQ(eveRow.count(), 1);
    EXPECT_EQ(eveRow.integer("RegStatus"), 3);
    EXPECT_EQ(eveRow.text("Sex"), "F");
    EXPECT_EQ(eveRow.text("Birthday"), "1990-05-12");
    EXPECT_EQ(count("SELECT count(*) FROM Events WHERE Age = 11"), 1);
}

// The first run adds EVE at Close. The scripted duplicate answer starts as No, so a second run
// stops without storing anything; renaming the typed meet does not help, because the duplicate is
// found by the meet file's own name.
TEST_F(MeetImportTest, DuplicateMeetDeclinedStoresNothingAndNoRollsEverythingBack) {
    const int a = folder.addAthlete({.first = "ANN", .last = "SMITH", .birth = 900513.0f, .club = "ABC"});
    folder.addEntry(a, {.event = 1, .prelim = 70.0f});
    const int eve = folder.addAthlete({.first = "EVE", .last = "NEWMAN", .club = "ABC"});
    folder.addEntry(eve, {.event = 1, .prelim = 75.0f});
    ASSERT_EQ(runImport().individualSwims, 2);
    const auto swimmers = rows("Swimmers");

    ImportSummary again = runImport();
    EXPECT_TRUE(again.stoppedAtDuplicate);
    EXPECT_EQ(rows("Events"), 2);
    EXPECT_EQ(rows("Meets"), 1);
    // Typed under another name, the meet is still known by the name the meet file gives.
    options.meetName = "Spring Invitational (again)";
    EXPECT_TRUE(runImport().stoppedAtDuplicate);
    EXPECT_EQ(rows("Meets"), 1);
    options.meetName = "Spring Invitational";

    // Answering Yes stores the same two swims again under the existing meet.
    interaction.duplicateAnswer = true;
    EXPECT_EQ(runImport().individualSwims, 2);
    EXPECT_EQ(rows("Events"), 4);

    // A No at the confirmation leaves the database as it was, new meet and added swimmers included.
    interaction.confirm = false;
    options.meetName = "Another Meet";
    folder.addEntry(folder.addAthlete({.first = "GIL", .last = "NEWCOMER", .club = "ABC"}), {.event = 1, .prelim = 80});
    // The summary still reports a new meet and GIL's addition, although the run then rolls all of
    // it back.
    const ImportSummary declined = runImport();
    EXPECT_TRUE(declined.meetIsNew);
    EXPECT_EQ(declined.swimmersAddedUnmatched, 1);
    EXPECT_EQ(rows("Meets"), 1);
    EXPECT_EQ(rows("Events"), 4);
    EXPECT_EQ(rows("Swimmers"), swimmers); // EVE from the first import, not GIL
}

// ANN's second entry points back to her first, the split file is patched so its chain loops, the
// relay names line-up 40, which does not exist, and 30 bytes of a fourth athlete are appended.
// ANN's two swims and CAROL's are still stored, as are the 100's one split and the relay swim.
TEST_F(MeetImportTest, DamagedRecordFilesImportWhatIsSoundAndEndNormally) {
    const int a = folder.addAthlete({.first = "ANN", .last = "SMITH", .birth = 900513.0f, .club = "ABC"});
    const int b = folder.addAthlete({.first = "CAROL", .last = "KING", .birth = 910101.0f, .club = "ABC"});
    const int e1 = folder.addEntry(a, {.event = 1, .prelim = 70.0f}, {{35.0f, 2}, {70.0f, 2}});
    folder.addEntry(a, {.event = 2, .prelim = 150.0f});
    folder.entry(e1 + 1).next = e1; // ANN's chain loops
    folder.addEntry(b, {.event = 1, .prelim = 71.0f});
    const int team = folder.addAthlete({.first = "ABC", .last = "RELAY", .club = "ABC"});
    folder.addEntry(team, {.event = 3, .prelim = 240.0f, .lineUp = 40}); // no such line-up
    folder.write(dir.path());
    std::string splits = folder.splitBytes();
    // The patched split file overwrites the one just written for the folder.
    test::putInt16(splits, 8 + 6, 1); // the split chain loops too
    options.importSplits = true;
    options.choice = ChoiceMode::Prelim;
    std::string meetFile = folder.write(dir.path());
    test::writeFile(dir / "SPRIsplt.rc5", splits);
    std::string athletes = folder.athleteBytes();
    test::writeFile(dir / "SPRIswmr.rc5", athletes + athletes.substr(0, 30)); // a fourth athlete cut short
    ImportSummary summary;
    std::vector<std::string> problems;
    // problems() is read inside the callback, while the importer object still exists.
    ImportRun::run(db, interaction, [&] {
        Meet5Data data(db);
        data.setOptions(options);
        summary = data.Import(meetFile, false, interaction);
        problems = data.problems();
    });
    EXPECT_EQ(summary.individualSwims, 3);
    EXPECT_EQ(summary.splits, 1);
    EXPECT_EQ(summary.passedOverCount(PassOver::SplitChainDamaged), 1);
    EXPECT_EQ(summary.passedOverCount(PassOver::LineUpMissing), 1);
    EXPECT_EQ(summary.passedOverCount(PassOver::RecordFileDamage), 2);
    EXPECT_EQ(summary.relaySwims, 1);
    EXPECT_EQ(problems.size(), 2u);
}

// Each file is refused with an ImportError naming the reason, and neither Meets nor Events gets a
// row.
TEST_F(MeetImportTest, FilesThatCannotBeImportedAreRefusedBeforeAnythingIsStored) {
    folder.addEntry(folder.addAthlete({.first = "ANN", .last = "SMITH", .birth = 900513.0f, .club = "ABC"}),
                    {.event = 1, .prelim = 70.0f});
    const std::string meetFile = folder.write(dir.path());
    test::writeFile(dir / "BARE.mt6", "[Events]\nEventCount=2\n");
    test::writeFile(dir / "NOTES.mt4", "Some notes\r\n");
    const struct {
        std::string file;
        bool validDate;
        std::string words;
    } cases[] = {
        {(dir / "MISSING.mt4").string(), true, "does not exist"},
        {(dir / "BARE.mt6").string(), true, "[Meet]"},
        {(dir / "NOTES.mt4").string(), true, "not a meet file"},
        {meetFile, false, "no date"},
    };
    for (const auto& c : cases) {
        Meet5Data data(db);
        data.setOptions(options);
        // An unreadable date text is refused; an empty Date then clears the date, so the import
        // fails with "no date".
        if (!c.validDate) {
            EXPECT_FALSE(data.setDate("sometime"));
            data.setDate(db::Date{});
        }
        try {
            ImportRun::run(db, interaction, [&] { data.Import(c.file, true, interaction); });
            ADD_FAILURE() << c.file << " was imported";
        } catch (const ImportError& e) {
            EXPECT_NE(std::string(e.what()).find(c.words), std::string::npos) << e.what();
        }
        EXPECT_EQ(rows("Meets"), 0);
        EXPECT_EQ(rows("Events"), 0);
    }
}

// The relay is read before BOB's own swims, yet its lead-off still gets the age from his athlete
// record. NED's athlete record has no birth date, so he is added without a birthday.
TEST_F(MeetImportTest, SwimmersWithoutABirthdayKeepTheAgeOfTheAthletesBirthDate) {
    // The relay comes first in the file: the lead-off still gets the age of BOB's own swims.
    const int team = folder.addAthlete({.first = "ABC", .last = "RELAY", .club = "ABC"});
    const int bobNo = folder.addAthlete({.first = "BOB", .last = "JONES", .sex = "M", .birth = 900513.0f});
    const int nil = folder.addAthlete({.first = "NED", .last = "NOBIRTH", .sex = "M", .birth = 0});
    folder.addEntry(team, {.event = 3, .finals = 300.0f, .lineUp = folder.addLineUp(bobNo, 0, 0, 0)},
                    {{35.0f, 3}, {70.0f, 3}, {110.0f, 3}, {150.0f, 3}});
    folder.addEntry(bobNo, {.event = 1, .prelim = 70.0f});
    folder.addEntry(bobNo, {.event = 2, .finals = 150.0f}, {{35.0f, 3}, {70.0f, 3}, {110.0f, 3}, {150.0f, 3}});
    options.importSplits = true;
    folder.addEntry(nil, {.event = 1, .prelim = 71.0f});
    for (const bool addUnmatched : {true, false}) {
        SCOPED_TRACE(addUnmatched ? "add unmatched" : "added at Close");
        db.execute("DELETE FROM Events");
        db.execute("DELETE FROM Meets");
        // NED is removed between modes so that each run adds him again.
        db.execute("DELETE FROM Swimmers WHERE Lastname = 'NOBIRTH'");
        const ImportSummary summary = runImport(addUnmatched);
        // BOB is stored without a birthday: the athlete record's birth date gives the age of his swims,
        // of the split of his 200 and of his lead-off.
        EXPECT_EQ(count("SELECT count(*) FROM Events WHERE Age = 10 AND SwimmerKey = " + std::to_string(bob)), 4);
        EXPECT_EQ(count("SELECT count(*) FROM Events WHERE SplitEventKey > 0 AND SwimmerKey = " + std::to_string(bob)),
                  2);
        // NED's swim is expected to read back an age of 0.
        EXPECT_EQ(count("SELECT e.Age FROM Events e JOIN Swimmers s USING (SwimmerKey) WHERE s.Lastname = 'NOBIRTH'"),
                  0);
        EXPECT_EQ(summary.swimmersAddedWithoutBirthday, 1);
    }
}

// Both athlete records carry the same USS ID, so in either mode they become one swimmer row that
// holds both swims, the relay leg and the lead-off.
TEST_F(MeetImportTest, CloseTiesTwoAthleteRecordsOfOneSwimmerAsAddUnmatchedDoes) {
    // One girl entered by her club and by her school, the same USS ID both times; the school's relay
    // names her record of the school.
    const int team = folder.addAthlete({.first = "XYZ", .last = "RELAY", .club = "XYZ"});
    const int ofClub =
        folder.addAthlete({.first = "TIA", .last = "TWIN", .birth = 0, .club = "ABC", .ussId = "TIAID1"});
    const int ofSchool =
        folder.addAthlete({.first = "TIA", .last = "TWIN", .birth = 0, .club = "XYZ", .ussId = "TIAID1"});
    folder.addEntry(ofClub, {.event = 1, .prelim = 70.0f});
    folder.addEntry(ofSchool, {.event = 2, .prelim = 150.0f});
    folder.addEntry(team, {.event = 4, .finals = 150.0f, .lineUp = folder.addLineUp(ofSchool, 0, 0, 0)},
                    {{35.0f, 3}, {70.0f, 3}, {110.0f, 3}, {150.0f, 3}});
    const std::string twin = "(SELECT SwimmerKey FROM Swimmers WHERE Lastname = 'TWIN')";
    for (const bool addUnmatched : {true, false}) {
        SCOPED_TRACE(addUnmatched ? "add unmatched" : "added at Close");
        // Relay legs, swims and meets are cleared so each mode starts from an empty meet.
        for (const char* table : {"Relay", "Events", "Meets"})
            db.execute(std::string("DELETE FROM ") + table);
        db.execute("DELETE FROM Swimmers WHERE Lastname = 'TWIN'");
        const ImportSummary summary = runImport(addUnmatched);
        EXPECT_EQ(summary.swimmersAddedRegistered + summary.swimmersAddedUnmatched, 1);
        EXPECT_EQ(count("SELECT count(*) FROM Swimmers WHERE Lastname = 'TWIN'"), 1);
        EXPECT_EQ(count("SELECT count(*) FROM Events WHERE SplitEventKey = 0 AND SwimmerKey = " + twin), 2);
        EXPECT_EQ(count("SELECT count(*) FROM Events WHERE ClubKey = " + std::to_string(xyz) +
                        " AND Distance = 200 AND SwimmerKey = " + twin),
                  1); // her school swim stays the school's
        EXPECT_EQ(count("SELECT count(*) FROM Relay WHERE KidKey = " + twin), 1);
        EXPECT_EQ(count("SELECT count(*) FROM Events WHERE SplitEventKey > 0 AND SwimmerKey = " + twin), 1);
    }
}

} // namespace
} // namespace wavelog::import
