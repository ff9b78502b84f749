// The SDIF import against a real database: swims, the D3 look-ahead, deferred swimmers matched
// later, club aliases, the duplicate-meet answer, relays with legs and lead-offs, splits, refused
// files, and roll-back.
#include "db/Codes.h"
#include "db/ImportRecord.h"
#include "import/ImportError.h"
#include "import/SdifImportFixture.h"

namespace wavelog::import::test {
namespace {

// The meet record shared by the tests. Its name is the file's own, its date in MMDDYYYY form reads
// back as 2025-03-15, and its course letter L makes the meet LCM.
const std::string kB1 = b1("Spring Meet", "Lexington", "KY", "03152025", 'L');

// The fixture's typed meet name and location replace the B1's. The course chosen in the options
// differs from the file's, so the interaction is told this once and the meet keeps the file's
// course.
TEST_F(SdifImportTest, IndividualSwimsIntoTheMeetAsTyped) {
    const db::Key abc = club("ABC", "Abc Aquatics");
    // The birthday gives the age on the meet date: 2025-03-15 falls before the 2025 birthday on
    // 07-04, so the swimmer is 14, not 15.
    const db::Key john = swimmer("SMITH", "JOHN", abc, "2010-07-04");
    // Both D0 records carry the middle initial A, yet they land on the swimmer stored without it.
    // The second has both a prelim and a finals time, and only one row is stored for it.
    const auto summary = import(write(
        {a0(), kB1, c1("KVABC"), d0({.name = "SMITH, JOHN A", .distance = 100, .stroke = '1', .finals = "1:05.32"}),
         d0({.name = "SMITH, JOHN A",
             .distance = 50,
             .stroke = '2',
             .prelim = "30.10",
             .prelimCourse = 'Y',
             .finals = "29.90",
             .attach = 'U'}),
         z0()}));
    // No meet existed before this import, and both D0 records became swims with no refusal.
    EXPECT_TRUE(summary.meetIsNew);
    EXPECT_EQ(summary.individualSwims, 2);
    EXPECT_TRUE(summary.refusal.empty());
    // Stored with the typed texts; the course is the B1's, and the one chosen against it is said.
    const db::RecordSet meet = db.openRecord("SELECT * FROM Meets");
    ASSERT_EQ(meet.count(), 1u);
    EXPECT_EQ(meet.text("MeetName"), "Summer Open");
    EXPECT_EQ(meet.text("Location"), "Typed, KY");
    EXPECT_EQ(meet.integer("CourseKey"), db::CourseKey::LCM);
    // The course message is the only one shown. Matching the swimmer by name asks nothing.
    ASSERT_EQ(interaction.messages.size(), 1u);
    EXPECT_EQ(interaction.messages[0], "the course chosen (YDS) differs from the file's (LCM): the meet is stored as "
                                       "LCM, and each swim with the course its time carries in the file");
    EXPECT_EQ(meet.text("MeetDate"), "2025-03-15");

    // EventKey order is the order the D0 records were stored, so the first row is the 100 and the
    // second is the 50.
    const db::RecordSet swims = db.openRecord("SELECT * FROM Events ORDER BY EventKey");
    ASSERT_EQ(swims.count(), 2u);
    EXPECT_EQ(swims.integer("SwimmerKey"), john);
    // Times are stored packed as minutes times 100 plus seconds. For example, 1:05.32 is 1 times
    // 100 plus 5.32, which gives 105.32, not 65.32.
    EXPECT_NEAR(swims.real("SwimTime"), 105.32, 1e-4);
    EXPECT_EQ(swims.integer("CourseKey"), db::CourseKey::YDS); // the course of the time itself
    // The D0 with only a finals time is expected as type 1. The one that also carries a prelim is
    // expected as type 2.
    EXPECT_EQ(swims.integer("SwimType"), 1);
    EXPECT_EQ(swims.integer("Age"), 14);
    EXPECT_EQ(swims.integer("ClubKey"), abc);
    // Attached defaults to 1. The second D0's attach letter U gives 0.
    EXPECT_EQ(swims.integer("Attached"), 1);
    // A key of 0 marks a swim that is not a split of another swim.
    EXPECT_EQ(swims.integer("SplitEventKey"), 0);
    EXPECT_EQ(swims.integer("MeetKey"), summary.meetKey);
    // swims is declared const, so the cursor is moved to the second row through a const_cast.
    const_cast<db::RecordSet&>(swims).moveNext();
    EXPECT_EQ(swims.integer("StrokeKey"), db::StrokeKey::Back);
    EXPECT_NEAR(swims.real("SwimTime"), 29.90, 1e-4);
    EXPECT_EQ(swims.integer("SwimType"), 2);
    EXPECT_EQ(swims.integer("Attached"), 0);
    // Progress is reported once for each D0, with the name as the file writes it.
    EXPECT_EQ(interaction.progressNames, (std::vector<std::string>{"SMITH, JOHN A", "SMITH, JOHN A"}));
}

// A meet stored under a typed name is still known by the file's own name: importing the file again,
// under any name, asks the duplicate-meet question.
TEST_F(SdifImportTest, TheFilesOwnNameFindsAMeetStoredUnderATypedOne) {
    // With the course chosen as LCM, matching the B1, no course message is expected here.
    const db::Key abc = club("ABC", "Abc Aquatics");
    swimmer("SMITH", "JOHN", abc, "2010-07-04");
    options.courseKey = db::CourseKey::LCM;
    const std::string file = write({a0(), kB1, c1("KVABC"), d0({.name = "SMITH, JOHN", .finals = "1:05.32"}), z0()});
    const ImportSummary first = import(file);
    ASSERT_TRUE(first.meetIsNew);
    // Whether the typed name is new, the file's own name or the earlier typed one, the stored file
    // name finds the meet.
    for (const char* typedName : {"Another Name", "Spring Meet", "Summer Open"}) {
        SCOPED_TRACE(typedName);
        // The counter is reset on each pass so that every pass must ask exactly once.
        interaction.duplicateAsked = 0;
        options.meetName = typedName;
        const auto again = import(file);
        EXPECT_EQ(interaction.duplicateAsked, 1);
        // duplicateAnswer is left false, so each repeat import stops at the question and stores
        // nothing more.
        EXPECT_TRUE(again.stoppedAtDuplicate);
    }
    EXPECT_EQ(count("Meets"), 1);
    EXPECT_EQ(count("Events"), 1);
    // The file's name is kept once, and taking the import back forgets it with the rest.
    EXPECT_EQ(count("ImportAdded", "TableName = 'FileMeet'"), 1);
    // Taking the first import back removes that row together with the swims and the meet.
    db::ImportRecord::takeBack(db, first.meetKey);
    EXPECT_EQ(count("ImportAdded", "TableName = 'FileMeet'"), 0);
}

// The D3 comes right after the first D0 of RENAMED, MARIE. Its id finds JONES, MARY although the
// names differ, and the later D0 of the same name, which has no D3, goes to her too. OTHER, YVES
// has no D3 and is found by name. The file has no Z0, and its records are still imported.
TEST_F(SdifImportTest, UssIdComesOnlyFromTheD3RightAfterTheFirstD0) {
    const db::Key abc = club("ABC", "Abc");
    const db::Key byId = swimmer("JONES", "MARY", abc, std::nullopt, "ID0000000001AB");
    const db::Key byName = swimmer("OTHER", "YVES", abc);
    import(write({a0(), kB1, c1("KVABC"), d0({.name = "RENAMED, MARIE", .finals = "1:00.00"}), d3("ID0000000001AB"),
                  d0({.name = "RENAMED, MARIE", .distance = 200, .finals = "2:10.00"}),
                  d0({.name = "OTHER, YVES", .finals = "1:01.00"}),
                  d0({.name = "OTHER, YVES", .distance = 50, .finals = "28.00"})}));
    EXPECT_EQ(count("Events", "SwimmerKey = " + std::to_string(byId)), 2);
    EXPECT_EQ(count("Events", "SwimmerKey = " + std::to_string(byName)), 2);
}

TEST_F(SdifImportTest, DeferredSwimmerStoredWhenMatchedLater) {
    const db::Key abc = club("ABC", "Abc");
    const db::Key stored = swimmer("SMITHJONES", "ANNIE", abc, "2012-01-10");
    // The three D0 records of one name and club make a single entry for the matching. Assigning
    // entry 0 sends all three swims to the stored swimmer.
    interaction.match = [&](MatchingSession& s) {
        ASSERT_EQ(s.entries().size(), 1u);
        s.assign(0, stored);
    };
    const auto summary =
        import(write({a0(), kB1, c1("KVABC"), d0({.name = "SMITH-JONES, ANN", .finals = "1:10.00"}),
                      d0({.name = "SMITH-JONES, ANN", .distance = 50, .finals = "31.00"}),
                      d0({.name = "SMITH-JONES, ANN", .distance = 200, .stroke = '4', .finals = "2:40.00"})}));
    // An entry is shown as the file's name, a dash and the club code.
    EXPECT_EQ(interaction.unmatchedEntries, (std::vector<std::string>{"SMITH-JONES, ANN - ABC"}));
    EXPECT_EQ(summary.individualSwims, 3);
    // Age 13 follows from the birthday 2012-01-10 and the meet date 2025-03-15. The club is the
    // C1's, not one taken from the stored swimmer.
    EXPECT_EQ(count("Events", "SwimmerKey = " + std::to_string(stored) + " AND ClubKey = " + std::to_string(abc) +
                                  " AND Age = 13"),
              3);
    // The assigned entry is stored under the chosen swimmer, so Close adds nobody.
    EXPECT_EQ(summary.swimmersAddedUnmatched, 0);
}

TEST_F(SdifImportTest, SameNameInTwoClubsStaysTwoSwimmers) {
    const db::Key abc = club("ABC", "Abc");
    const db::Key def = club("DEF", "Def");
    const db::Key chosen = swimmer("LEE", "SAMUEL", abc);
    const auto file = write({a0(), kB1, c1("KVABC"), d0({.name = "LEE, SAM", .finals = "1:00.00"}),
                             d0({.name = "LEE, SAM", .distance = 50, .finals = "27.00"}), c1("KVDEF"),
                             d0({.name = "LEE, SAM", .distance = 200, .finals = "2:20.00"})});
    // Only entry 0, the ABC one, is assigned. The DEF entry is left for Close.
    interaction.match = [&](MatchingSession& s) { s.assign(0, chosen); };
    const auto summary = import(file);
    EXPECT_EQ(interaction.unmatchedEntries, (std::vector<std::string>{"LEE, SAM - ABC", "LEE, SAM - DEF"}));
    // The chosen swimmer gets the swims of ABC only; DEF's swimmer is added as Unmatched with its own.
    EXPECT_EQ(count("Events", "SwimmerKey = " + std::to_string(chosen)), 2);
    EXPECT_EQ(summary.swimmersAddedUnmatched, 1);
    // RegStatus 3 is the status the swimmers Close adds are expected to have, here with DEF's club
    // and its one 200.
    EXPECT_EQ(count("Events e JOIN Swimmers s ON s.SwimmerKey = e.SwimmerKey",
                    "s.RegStatus = 3 AND s.ClubKey = " + std::to_string(def) + " AND e.Distance = 200"),
              1);
    EXPECT_EQ(count("Events"), 3);
}

TEST_F(SdifImportTest, AddUnmatchedAddsEachSwimmerOnce) {
    const db::Key abc = club("ABC", "Abc");
    const db::Key def = club("DEF", "Def");
    // With addUnmatched set, unknown swimmers are added as registered during the import instead of
    // being offered for matching.
    options.addUnmatched = true;
    const auto summary = import(write({a0(), kB1, c1("KVABC"), d0({.name = "NEW, NINA B", .finals = "1:00.00"}),
                                       d0({.name = "NEW, NINA B", .distance = 50, .finals = "27.00"}), c1("KVDEF"),
                                       d0({.name = "NEW, NINA B", .distance = 200, .finals = "2:20.00"})}));
    // The same name under ABC and then under DEF adds two swimmers. The stored last and first
    // names drop the middle initial B.
    EXPECT_EQ(summary.swimmersAddedRegistered, 2); // one per club: consecutive clubs are not one swimmer
    EXPECT_EQ(count("Swimmers",
                    "Lastname = 'NEW' AND Firstname = 'NINA' AND RegStatus = 1 AND ClubKey = " + std::to_string(abc)),
              1);
    EXPECT_EQ(count("Swimmers", "Lastname = 'NEW' AND ClubKey = " + std::to_string(def)), 1);
    EXPECT_EQ(summary.individualSwims, 3);
    // Nothing is left for the matching, so it is never offered.
    EXPECT_TRUE(interaction.unmatchedEntries.empty());
}

TEST_F(SdifImportTest, ClubAliases) {
    const db::Key abc = club("ABC", "Abc");
    const db::Key un = club("UN", "Unattached");
    swimmer("ALIAS", "AL", abc);
    // Each C1 code is the district followed by the club. KV is the options' district, while MA
    // makes OUT a visiting club from another district.
    const auto lines = std::vector<std::string>{a0(),        kB1,
                                                c1("KVXYZ"), d0({.name = "ALIAS, AL", .finals = "1:00.00"}),
                                                c1("KVQQQ"), d0({.name = "QUIET, QUINN", .finals = "1:01.00"}),
                                                c1("MAOUT"), d0({.name = "OUT, OLLIE", .finals = "1:02.00"})};
    // The scripted answer maps XYZ to the known club ABC. The other two unknown clubs get no
    // answer.
    interaction.select = {{"XYZ", "ABC"}};
    const auto summary = import(write(lines));
    // Every unknown club is offered, the visiting OUT too; QQQ and OUT left alone read as "none".
    EXPECT_EQ(interaction.unknownClubs, (std::vector<std::string>{"XYZ", "QQQ", "OUT"}));
    EXPECT_EQ(count("Events", "ClubKey = " + std::to_string(abc)), 1);
    EXPECT_EQ(count("Events"), 1);
    // The swims of QQQ and OUT are passed over, so only ALIAS's swim is stored, under ABC.
    EXPECT_EQ(summary.passedOverCount(PassOver::ClubNotKnown), 2);

    // Treated as unattached: the swimmers of the district's unknown club go to the club UN; XYZ is
    // read as ABC as answered before, without asking; OUT of another district stays out.
    db.execute("DELETE FROM Events");
    // Deleting the swims and the meet lets the second import store the meet as new instead of
    // stopping at the duplicate question.
    db.execute("DELETE FROM Meets");
    // A fresh interaction holds no answers, so XYZ being read as ABC below comes from the first
    // import's answer, not from this script.
    interaction = {};
    interaction.unattached = true;
    import(write(lines, "again.cl2"));
    EXPECT_EQ(interaction.unknownClubs, (std::vector<std::string>{"QQQ", "OUT"}));
    // With unattached chosen, QUINN of the district's unknown QQQ goes to UN. OLLIE of OUT is
    // still passed over.
    EXPECT_EQ(count("Events", "ClubKey = " + std::to_string(un)), 1);
    EXPECT_EQ(count("Events", "ClubKey = " + std::to_string(abc)), 1);
    EXPECT_EQ(count("Events"), 2);
}

TEST_F(SdifImportTest, IgnoreClubInitialsStoresWithClubKeyZero) {
    club("ABC", "Abc");
    // With club initials ignored, each swimmer's club key is 0, whatever its C1 says.
    options.ignoreClubs = true;
    const auto summary = import(write({a0(), kB1, c1("KVQQQ"), d0({.name = "QUIET, QUINN", .finals = "1:01.00"}),
                                       d0({.name = "QUIET, QUINN", .distance = 50, .finals = "28.00"})}));
    // Added at Close with club key 0; its swims are still stored under it.
    EXPECT_EQ(summary.swimmersAddedUnmatched, 1);
    // QUINN is unknown and is added by Close as status 3 with club 0. Both of QUINN's swims are
    // stored under that swimmer.
    EXPECT_EQ(count("Swimmers", "Lastname = 'QUIET' AND ClubKey = 0 AND RegStatus = 3"), 1);
    EXPECT_EQ(count("Events", "ClubKey = 0"), 2);
}

TEST_F(SdifImportTest, DuplicateMeetAnswer) {
    const db::Key abc = club("ABC", "Abc");
    swimmer("SMITH", "JOHN", abc);
    const auto file = write({a0(), kB1, c1("KVABC"), d0({.name = "SMITH, JOHN", .finals = "1:00.00"})});
    // The meet is found by the name as typed; the dialog types the file's own name at the click.
    options.meetName = "Spring Meet";
    import(file);
    EXPECT_EQ(interaction.duplicateAsked, 0);
    const auto stopped = import(file);
    // duplicateAsked is not reset between imports, so 1 here counts only the second import's
    // question.
    EXPECT_EQ(interaction.duplicateAsked, 1);
    EXPECT_TRUE(stopped.stoppedAtDuplicate);
    EXPECT_FALSE(stopped.meetIsNew);
    EXPECT_EQ(count("Events"), 1);
    interaction.duplicateAnswer = true;
    // Answering yes imports into the existing meet. The swim is stored a second time and no second
    // meet is made.
    const auto again = import(file);
    EXPECT_FALSE(again.stoppedAtDuplicate);
    EXPECT_EQ(again.meetKey, stopped.meetKey);
    EXPECT_EQ(count("Events"), 2);
    EXPECT_EQ(count("Meets"), 1);
}

TEST_F(SdifImportTest, RelaysWithLegsAndLeadOff) {
    const db::Key abc = club("ABC", "Abc Aquatics");
    // The stored swimmers of the first relay, one per stroke in medley order.
    db::Key legs[4];
    const char* names[4] = {"BACK", "BREAST", "FLY", "FREE"};
    for (int i = 0; i < 4; ++i)
        legs[i] = swimmer(names[i], "KID", abc);
    // Stroke 7 is expected to give a relay row with StrokeKey 7.
    std::vector<std::string> lines = {a0(), kB1, c1("KVABC"), e0(200, '7', "1:59.00")};
    for (int i = 0; i < 4; ++i) {
        lines.push_back(f0(std::string(names[i]) + ", KID"));
        // Real files put the whole relay's count (4) on every leg: the first leg's 1st split is its 50.
        // A leg written with a middle initial is still the stored swimmer (stored without it).
        const std::string legName = std::string(names[i]) + (i == 2 ? ", KID A" : ", KID");
        // Each leg announces 4 splits for the whole 200 relay, so one split is 200 divided by 4,
        // which is 50. The first leg's first time, 29.50, is therefore its 50 back lead-off.
        lines.push_back(g0(legName, 4, i == 0 ? std::vector<std::string>{"29.50"} : std::vector<std::string>{}));
    }
    // A relay without a valid time stores neither legs nor lead-off.
    lines.push_back(e0(200, '6', "DQ"));
    lines.push_back(g0("BACK, KID", 4, {"28.00"}));
    // A relay whose first leg is nobody stored: the leg and its lead-off wait for the matching and
    // go to the swimmer Close adds; the legs after it count on.
    lines.push_back(e0(400, '6', "3:50.00"));
    // The 400 relay announces 8 splits, so one split is 50 and NOBODY's 100 leg ends at position
    // 2, 55.00.
    lines.push_back(g0("NOBODY, KNOWN", 8, {"27.00", "55.00"}));
    lines.push_back(g0("FREE, KID", 8, {}));
    const auto summary = import(write(lines));

    // Six legs in total: four from the first relay and two from the 400. The two lead-offs are
    // BACK's and NOBODY's.
    EXPECT_EQ(summary.relaySwims, 2);
    EXPECT_EQ(summary.relayLegs, 6);
    EXPECT_EQ(summary.leadOffs, 2);
    // Both stored relays are swum by one team swimmer, added once.
    EXPECT_EQ(summary.relayTeamsAdded, 1);
    EXPECT_EQ(summary.passedOverCount(PassOver::RelayNotStored), 1);
    EXPECT_EQ(interaction.unmatchedEntries, (std::vector<std::string>{"NOBODY, KNOWN - ABC"}));
    EXPECT_EQ(count("Relay r JOIN Swimmers s ON s.SwimmerKey = r.KidKey", "s.Lastname = 'NOBODY' AND r.LegNumber = 1"),
              1);
    // The team swimmer is named after the club, with its first word as the last name and the rest
    // as the first name.
    const db::RecordSet team = db.openRecord("SELECT * FROM Swimmers WHERE Name = 'Abc Aquatics'");
    ASSERT_EQ(team.count(), 1u);
    EXPECT_EQ(team.text("Lastname"), "Abc");
    EXPECT_EQ(team.text("Firstname"), "Aquatics");
    const db::RecordSet relay = db.openRecord("SELECT * FROM Events WHERE StrokeKey = 7");
    ASSERT_EQ(relay.count(), 1u);
    EXPECT_EQ(relay.integer("SwimmerKey"), team.integer("SwimmerKey"));
    EXPECT_EQ(relay.integer("CourseKey"), db::CourseKey::LCM); // the meet's course
    // Relay swims carry no age.
    EXPECT_TRUE(relay.isNull("Age"));
    // The legs are stored in file order, so LegNumber 1 to 4 holds BACK, BREAST, FLY and FREE.
    const db::RecordSet rows = db.openRecord(
        "SELECT KidKey, LegNumber FROM Relay WHERE EventKey = ?1 ORDER BY LegNumber", relay.integer("EventKey"));
    ASSERT_EQ(rows.count(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(db::asInt(rows.row(i)[0]), legs[i]);
        EXPECT_EQ(db::asInt(rows.row(i)[1]), static_cast<long>(i + 1));
    }
    // The lead-off is an individual swim whose SplitEventKey points at the relay's row.
    const db::RecordSet lead =
        db.openRecord("SELECT * FROM Events WHERE SplitEventKey = ?1", relay.integer("EventKey"));
    ASSERT_EQ(lead.count(), 1u);
    EXPECT_EQ(lead.integer("SwimmerKey"), legs[0]);
    EXPECT_EQ(lead.integer("StrokeKey"), db::StrokeKey::Back);
    EXPECT_EQ(lead.integer("Distance"), 50);
    EXPECT_NEAR(lead.real("SwimTime"), 29.50, 1e-4);
    // The EventKey is read as text to build the SQL below. FREE, KID is leg 2 although leg 1
    // waited for the matching.
    const db::RecordSet second = db.openRecord("SELECT EventKey FROM Events WHERE Distance = 400");
    EXPECT_EQ(count("Relay", "EventKey = " + second.text("EventKey") + " AND LegNumber = 2"), 1);
}

TEST_F(SdifImportTest, SplitsOfIndividualSwims) {
    const db::Key abc = club("ABC", "Abc");
    const db::Key kid = swimmer("SPLIT", "SAL", abc);
    std::vector<std::string> times40;
    // The times 101.00 to 140.00, one per position of the 1000's 40 splits.
    for (int i = 1; i <= 40; ++i)
        times40.push_back(std::to_string(100 + i) + ".00");
    std::vector<std::string> lines = {a0(),
                                      kB1,
                                      c1("KVABC"),
                                      d0({.name = "SPLIT, SAL", .distance = 200, .finals = "2:01.00"}),
                                      g0("SPLIT, SAL", 4, {"28.00", "59.00", "1:30.00", "2:01.00"}),
                                      d0({.name = "SPLIT, SAL", .distance = 100, .finals = "55.00"}),
                                      g0("SPLIT, SAL", 2, {"27.00", "55.01"}), // last split differs: none
                                      d0({.name = "SPLIT, SAL", .distance = 1000, .finals = "140.00"})};
    // The 40 times are written as four G0 records of ten times each.
    for (int r = 0; r < 4; ++r)
        lines.push_back(
            g0("SPLIT, SAL", 40, std::vector<std::string>(times40.begin() + r * 10, times40.begin() + r * 10 + 10)));
    lines.push_back(d0({.name = "SPLIT, SAL", .distance = 400, .stroke = '5', .finals = "5:00.00"}));
    lines.push_back(
        g0("SPLIT, SAL", 8, {"1:00.00", "2:10.00", "3:00.00", "4:00.00", "4:20.00", "4:40.00", "4:50.00", "5:00.00"}));
    lines.push_back(g0("SPLIT, SAL", 8, {"1:00.00", "2:10.00"})); // a second set for the same swim: not stored twice
    const auto summary = import(write(lines));

    EXPECT_EQ(summary.individualSwims, 4);
    // The splits are 1 for the 200, 2 for the 1000 and 1 for the 400 IM. The 100's splits are
    // refused because their last time does not match.
    EXPECT_EQ(summary.splits, 1 + 2 + 1);
    EXPECT_EQ(summary.passedOverCount(PassOver::SplitsNotMatching), 1);
    const auto splitsOf = [&](int distance) {
        return db.openRecord("SELECT s.Distance, s.SwimTime, s.StrokeKey FROM Events s JOIN Events w "
                             "ON s.SplitEventKey = w.EventKey WHERE w.Distance = ?1 ORDER BY s.Distance",
                             distance);
    };
    const db::RecordSet s200 = splitsOf(200);
    ASSERT_EQ(s200.count(), 1u);
    EXPECT_EQ(s200.integer("Distance"), 100);
    EXPECT_NEAR(s200.real("SwimTime"), 59.00, 1e-4);
    const db::RecordSet s1000 = splitsOf(1000);
    ASSERT_EQ(s1000.count(), 2u);
    // 1000 split into 40 gives 25 per split. Position 8 is the 200, holding 100 plus 8, which
    // gives 108.00. Position 20 is the 500, holding 120.00.
    EXPECT_NEAR(db::asReal(s1000.row(0)[1]), 108.00, 1e-4); // position 8: the 200
    EXPECT_NEAR(db::asReal(s1000.row(1)[1]), 120.00, 1e-4); // position 20: the 500
    const db::RecordSet im = splitsOf(400);
    ASSERT_EQ(im.count(), 1u);
    // 400 split into 8 gives 50 per split. The stored split is the 100 at position 2, whose stroke
    // is fly, the first stroke of the individual medley.
    EXPECT_EQ(im.integer("StrokeKey"), db::StrokeKey::Fly);
    EXPECT_NEAR(im.real("SwimTime"), 210.00, 1e-4); // 2:10.00 packed
    // Eight rows in total: the four swims and their four splits.
    EXPECT_EQ(count("Events", "SwimmerKey = " + std::to_string(kid)), 8);
}

TEST_F(SdifImportTest, FilesThatAreNotSdif) {
    club("ABC", "Abc");
    using namespace std::string_literals;
    // The three files are plain text without an A0, binary bytes, and a B1 before the A0. The s
    // suffix keeps the embedded NULs. The literal is split after \x7F because E and F are hex
    // digits and would otherwise be read into the escape.
    for (const std::string& bytes : {"Hello, this is a letter.\r\nC1KVABC\r\n"s,
                                     "\x7F"
                                     "ELF\0\0\x01\x02\xFF\xFE garbage\0\0"s,
                                     "B1 no A0 here\r\nA0 too late\r\n"s}) {
        interaction = {};
        wavelog::test::writeFile(dir / "bad.cl2", bytes);
        options.meetName = "Bad " + std::to_string(bytes.size());
        const auto summary = import((dir / "bad.cl2").string());
        // The refusal is both returned in the summary and shown once to the interaction.
        EXPECT_EQ(summary.refusal, "Not a USS SDI File");
        EXPECT_EQ(interaction.messages, (std::vector<std::string>{"Not a USS SDI File"}));
        EXPECT_FALSE(summary.storedAnything());
    }
    EXPECT_EQ(count("Events"), 0);
    EXPECT_EQ(count("Swimmers"), 0);
}

TEST_F(SdifImportTest, RollBackLeavesEveryTableAsItWas) {
    const db::Key abc = club("ABC", "Abc Aquatics");
    swimmer("BACK", "KID", abc);
    const auto file =
        write({a0(), kB1, c1("KVABC"), d0({.name = "BACK, KID", .finals = "1:00.00"}),
               d0({.name = "NEW, NED", .finals = "1:00.00"}), e0(200, '6', "1:50.00"), g0("BACK, KID", 1, {"27.00"})});
    const std::string before = dump();
    // Refusing the confirmation rolls the whole transaction back.
    interaction.confirm = false;
    const auto summary = import(file);
    // The summary still counts what was written before the roll-back.
    EXPECT_TRUE(summary.storedAnything());
    EXPECT_EQ(dump(), before);

    // A failure of the database in the middle of the file: an error naming the file and line, and
    // nothing of the import is left.
    interaction = {};
    db.executeScript("CREATE TRIGGER full BEFORE INSERT ON Events WHEN (SELECT count(*) FROM Events) >= 1 "
                     "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    const std::string withTrigger = dump();
    try {
        import(file);
        FAIL() << "the failure did not reach the caller";
    } catch (const ImportError& e) {
        // The ImportError's text carries the file name and the failing line number.
        EXPECT_NE(std::string(e.what()).find("meet.cl2:6: "), std::string::npos) << e.what();
    }
    EXPECT_EQ(dump(), withTrigger);
    // No transaction is left open after the error.
    EXPECT_EQ(db.transactionDepth(), 0);
}

TEST_F(SdifImportTest, RecordsThatGiveNoSwimAddNobody) {
    club("ABC", "Abc");
    // Diving rows (stroke H, scores without a course), entries with seed times only, DQ and NS.
    const auto summary = import(
        write({a0(), kB1, c1("KVABC"), d0({.name = "DIVER, DI", .stroke = 'H', .finals = "47.40", .finalsCourse = ' '}),
               d0({.name = "ENTRY, EVE", .finals = "", .finalsCourse = ' '}), d0({.name = "SLOW, SID", .finals = "DQ"}),
               g0("SLOW, SID", 2, {"30.00", "1:00.00"})}));
    EXPECT_FALSE(summary.storedAnything());
    // Swimmers with no swim stored are not offered for matching.
    EXPECT_TRUE(interaction.unmatchedEntries.empty());
    EXPECT_EQ(summary.passedOverCount(PassOver::NotASwim), 1);
    EXPECT_EQ(summary.passedOverCount(PassOver::NoTime), 2);
    EXPECT_EQ(summary.passedOverCount(PassOver::SplitsWithoutSwim), 1);
}

} // namespace
} // namespace wavelog::import::test
