// Every swim, split and relay leg of an SDIF file under the right swimmer: the legs and splits of the
// round whose time was stored, club-mates that only look alike, two clubs of one name, and leg or
// swimmer names that name nobody.
#include "db/Codes.h"
#include "import/SdifImportFixture.h"

namespace wavelog::import::test {
namespace {

// One heading shared by every test here, with course letter 'Y', so each file differs only in its
// club, swim and relay lines.
const std::string kB1 = b1("High School Champs", "Lexington", "KY", "02152025", 'Y');

class SdifSwimmerTiesTest : public SdifImportTest {
protected:
    db::Key keyOf(const std::string& sql) { return static_cast<db::Key>(db::asInt(db.scalar(sql))); }
    // Returns the KidKey of each leg of one relay, ordered by LegNumber, so a test can compare the
    // whole leg order with the swimmers it expects.
    std::vector<db::Key> legsOf(db::Key relayKey) {
        std::vector<db::Key> legs;
        for (auto rows = db.openRecord("SELECT KidKey FROM Relay WHERE EventKey = ?1 ORDER BY LegNumber", relayKey);
             !rows.eof(); rows.moveNext())
            legs.push_back(static_cast<db::Key>(rows.integer("KidKey")));
        return legs;
    }
};

// The relay's prelim of 1:50.00 beats its final of 1:52.00, so the prelim is stored and its four
// 'P' legs (Eve, Bea, Cat, Dot) make the relay. The four 'F' legs are passed over, and the
// lead-off is Eve's 27.10, not Ann's 28.00.
TEST_F(SdifSwimmerTiesTest, LegsAndSplitsComeFromTheRoundWhoseTimeWasStored) {
    const db::Key abc = club("ABC", "Abc Aquatics");
    std::map<std::string, db::Key> kid;
    for (const char* name : {"ANN", "BEA", "CAT", "DOT", "EVE"})
        kid[name] = swimmer("KID", name, abc);
    // The final's legs come first, then the prelim's; the prelim is faster and is the time stored.
    // Eve swam the prelim's first leg, Ann the final's.
    std::vector<std::string> lines = {a0(), kB1, c1("KVABC"), e0(200, '6', "1:52.00", 'Y', "1:50.00")};
    // Legs 2 to 4 give an empty split, so only the first leg of each round carries a time a
    // lead-off could come from.
    const std::pair<const char*, const char*> finalLegs[] = {{"ANN", "28.00"}, {"BEA", ""}, {"CAT", ""}, {"DOT", ""}};
    const std::pair<const char*, const char*> prelimLegs[] = {{"EVE", "27.10"}, {"BEA", ""}, {"CAT", ""}, {"DOT", ""}};
    for (const auto& [name, split] : finalLegs)
        lines.push_back(g0(std::string("KID, ") + name, 1, {split}, 'F'));
    for (const auto& [name, split] : prelimLegs)
        lines.push_back(g0(std::string("KID, ") + name, 1, {split}, 'P'));
    // An individual swim of equal times (the final's is stored) with both rounds' splits after it.
    lines.push_back(d0({.name = "KID, ANN", .prelim = "1:00.00", .prelimCourse = 'Y', .finals = "1:00.00"}));
    // Each round gives two splits for the 100. Only the final's G0, whose 50 is 29.60, belongs to
    // the stored time; the prelim's is counted once as SplitsOfOtherRound.
    lines.push_back(g0("KID, ANN", 2, {"29.00", "1:00.00"}, 'P'));
    lines.push_back(g0("KID, ANN", 2, {"29.60", "1:00.00"}, 'F'));
    const auto summary = import(write(lines));

    const db::Key relay = keyOf("SELECT EventKey FROM Events WHERE StrokeKey = 6");
    EXPECT_EQ(legsOf(relay), (std::vector<db::Key>{kid["EVE"], kid["BEA"], kid["CAT"], kid["DOT"]}));
    EXPECT_EQ(summary.passedOverCount(PassOver::LegOfOtherRound), 4);
    // The lead-off is an Events row tied to the relay through SplitEventKey.
    const db::RecordSet lead = db.openRecord("SELECT * FROM Events WHERE SplitEventKey = ?1", relay);
    ASSERT_EQ(lead.count(), 1u);
    EXPECT_EQ(lead.integer("SwimmerKey"), kid["EVE"]);
    EXPECT_NEAR(lead.real("SwimTime"), 27.10, 1e-4);

    // Joining each split to its parent swim through SplitEventKey picks out the split of the
    // stroke-1 100, whatever order the rows were stored in.
    const db::RecordSet split =
        db.openRecord("SELECT s.SwimTime, s.SwimmerKey FROM Events s JOIN Events e ON s.SplitEventKey = e.EventKey "
                      "WHERE e.StrokeKey = 1 AND e.Distance = 100");
    ASSERT_EQ(split.count(), 1u);
    EXPECT_NEAR(split.real("SwimTime"), 29.60, 1e-4);
    EXPECT_EQ(summary.passedOverCount(PassOver::SplitsOfOtherRound), 1);
}

// Gilana is stored with a birthday of 2010-03-03. Gilella's 05/05/2011 birth date shows another
// person, so her swims must not land on Gilana. "GILANA B", with the stored birth date, is taken
// for her. John shares only the last name.
TEST_F(SdifSwimmerTiesTest, ClubMateOfAnotherBirthdayIsNotTakenForTheSwimmer) {
    const db::Key abc = club("ABC", "Abc");
    const db::Key gilana = swimmer("GILL", "GILANA", abc, "2010-03-03");
    swimmer("GILL", "JOHN", abc);
    const auto file = write({a0(), kB1, c1("KVABC"),
                             d0({.name = "GILL, GILELLA", .finals = "1:10.00", .birth = "05052011", .sex = 'F'}),
                             d0({.name = "GILL, GILELLA", .distance = 50, .finals = "31.00"}),
                             d0({.name = "GILL, GILANA B", .distance = 50, .finals = "33.00", .birth = "03032010"})});
    const auto summary = import(file);
    // Gilella's two D0 lines give one unmatched entry, made of name and club code.
    EXPECT_EQ(interaction.unmatchedEntries, (std::vector<std::string>{"GILL, GILELLA - ABC"}));
    EXPECT_EQ(count("Events", "SwimmerKey = " + std::to_string(gilana)), 1);
    EXPECT_EQ(summary.individualSwims, 3);
}

// Two clubs share the name "Central High". Each gets its own relay team row, keyed by its club,
// and keeps its own relays: two for CHN and one for CHS.
TEST_F(SdifSwimmerTiesTest, TwoClubsOfOneNameKeepTheirOwnRelayTeams) {
    const db::Key north = club("CHN", "Central High");
    const db::Key south = club("CHS", "Central High");
    const auto summary = import(write({a0(), kB1, c1("KVCHN"), e0(200, '6', "1:45.00"), e0(400, '6', "3:50.00"),
                                       c1("KVCHS"), e0(200, '6', "1:46.00")}));
    EXPECT_EQ(summary.relayTeamsAdded, 2);
    // The team row is found by club name and club key together, since the name alone matches both
    // teams.
    const auto teamOf = [&](db::Key clubKey) {
        return keyOf("SELECT SwimmerKey FROM Swimmers WHERE Name = 'Central High' AND ClubKey = " +
                     std::to_string(clubKey));
    };
    EXPECT_EQ(
        count("Events", "ClubKey = " + std::to_string(north) + " AND SwimmerKey = " + std::to_string(teamOf(north))),
        2);
    EXPECT_EQ(
        count("Events", "ClubKey = " + std::to_string(south) + " AND SwimmerKey = " + std::to_string(teamOf(south))),
        1);
}

// The fourth leg and the individual swim name nobody, because their names hold no comma. The relay
// keeps three legs and no row for leg 4. Each pass-over is counted once, no swim is stored and
// nobody is listed as unmatched.
TEST_F(SdifSwimmerTiesTest, NamesWithoutACommaNameNobody) {
    // A club name without a blank gives a team row whose last and first names are empty.
    const db::Key abc = club("ABC", "Abc");
    const db::Key kid = swimmer("KID", "ANN", abc);
    const auto summary =
        import(write({a0(), kB1, c1("KVABC"), e0(200, '6', "1:45.00"), g0("KID, ANN", 4, {"27.00"}, 'F'),
                      g0("KID, ANN", 4, {}, 'F'), g0("KID, ANN", 4, {}, 'F'), g0("* NO SWIMMER NAME *", 4, {}, 'F'),
                      d0({.name = "* NO NAME *", .finals = "1:01.00"})}));
    EXPECT_EQ(summary.relayLegs, 3);
    EXPECT_EQ(count("Relay", "LegNumber = 4"), 0);
    EXPECT_EQ(count("Relay", "KidKey = " + std::to_string(kid)), 3);
    EXPECT_EQ(summary.passedOverCount(PassOver::LegNameWithoutComma), 1);
    EXPECT_EQ(summary.passedOverCount(PassOver::NameWithoutComma), 1);
    EXPECT_EQ(summary.individualSwims, 0);
    EXPECT_TRUE(interaction.unmatchedEntries.empty());
}

} // namespace
} // namespace wavelog::import::test
