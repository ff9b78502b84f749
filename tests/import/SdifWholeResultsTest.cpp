// Nothing the file says is lost: swimmers added by an import keep their sex, birthday, initials and
// USS ID; a swimmer not found gets the swims, splits and relay legs of the file when matched later;
// a swimmer named only in relay legs is matched like the others; a meet imported before is known
// by the file's own name.
#include "db/Codes.h"
#include "import/SdifImportFixture.h"
#include "people/DbfFile.h"
#include "people/RegistrationUpdate.h"

#include <filesystem>

namespace wavelog::import::test {
namespace {

// One heading shared by every test here, dated 03/15/2025. Nora's birth date of 03/15/2011 makes
// her 14 on that day, the Age expected below.
const std::string kB1 = b1("Spring Meet", "Lexington", "KY", "03152025", 'Y');

class SdifWholeResultsTest : public SdifImportTest {
protected:
    // Rows of one last name; the tests expect exactly one.
    db::RecordSet swimmerNamed(const std::string& last) {
        return db.openRecord("SELECT * FROM Swimmers WHERE Lastname = ?1", last);
    }
    // A relay of four legs of club ABC whose first leg is the swimmer not found; its 50 is 29.50.
    std::vector<std::string> fileWithUnknownSwimmer() {
        // Nora's 200 has four final splits and a D3 USS ID. She leads off a stroke-7 relay whose
        // only split is her 29.50. The three KID legs carry no split and match stored swimmers.
        return {a0(),
                kB1,
                c1("KVABC"),
                d0({.name = "NEWBY, NORA A",
                    .distance = 200,
                    .finals = "2:10.00",
                    .uss = "KV NNA031511",
                    .birth = "03152011",
                    .sex = 'F'}),
                d3("NORAID00000001"),
                g0("NEWBY, NORA A", 4, {"30.00", "1:03.00", "1:37.00", "2:10.00"}, 'F'),
                e0(200, '7', "2:01.00"),
                f0("NEWBY, NORA A", "03152011", 'F', "NORAID00000001"),
                g0("NEWBY, NORA A", 4, {"29.50"}, 'F'),
                g0("KID, ANN", 4, {}, 'F'),
                g0("KID, BEA", 4, {}, 'F'),
                g0("KID, CAT", 4, {}, 'F')};
    }
    // Stores the file's three relay mates, so Nora's is the only name not found.
    void storeKids(db::Key clubKey) {
        for (const char* first : {"ANN", "BEA", "CAT"})
            swimmer("KID", first, clubKey);
    }
    // The swim, its 100 split, the relay leg and the lead-off, all under that swimmer.
    void expectWholeResults(db::Key key) {
        // A 200 with SplitEventKey 0 is the swim itself, and a 100 with SplitEventKey above 0 is
        // its stored split. The 50 with stroke key 2 at 29.50 is the lead-off of her relay leg.
        const std::string of = "SwimmerKey = " + std::to_string(key);
        EXPECT_EQ(count("Events", of + " AND Distance = 200 AND SplitEventKey = 0"), 1);
        EXPECT_EQ(count("Events", of + " AND Distance = 100 AND SplitEventKey > 0"), 1);
        EXPECT_EQ(count("Relay", "LegNumber = 1 AND KidKey = " + std::to_string(key)), 1);
        EXPECT_EQ(count("Events", of + " AND Distance = 50 AND StrokeKey = 2 AND SwimTime = 29.5"), 1);
        EXPECT_EQ(count("Relay"), 4);
    }
};

// Each pass starts from empty tables. In the first, the matching session assigns Nora to a stored
// swimmer; in the second, nobody is assigned and she is added at Close. Both passes must end with
// the same swim, split, leg and lead-off under her.
TEST_F(SdifWholeResultsTest, DeferredSwimmerGetsSwimsSplitsAndLegsAssignedOrAdded) {
    for (const bool assign : {true, false}) {
        SCOPED_TRACE(assign ? "assigned" : "added at Close");
        db.execute("DELETE FROM Relay");
        db.execute("DELETE FROM Events");
        db.execute("DELETE FROM Meets");
        db.execute("DELETE FROM Swimmers");
        db.execute("DELETE FROM Clubs");
        const db::Key abc = club("ABC", "Abc Aquatics");
        storeKids(abc);
        // Stored under another last name, so only the assignment ties her to this row.
        const db::Key stored = swimmer("NEWBERRY", "NORA", abc);
        // assign(0, stored) ties the session's first entry, the only one here, to that swimmer.
        interaction.match = [&](MatchingSession& s) {
            if (assign)
                s.assign(0, stored);
        };
        const auto summary = import(write(fileWithUnknownSwimmer()));
        EXPECT_EQ(interaction.unmatchedEntries, (std::vector<std::string>{"NEWBY, NORA A - ABC"}));
        EXPECT_EQ(summary.relayLegs, 4);
        EXPECT_EQ(summary.leadOffs, 1);
        EXPECT_EQ(summary.splits, 1);
        if (assign) {
            expectWholeResults(stored);
            continue;
        }
        const db::RecordSet added = swimmerNamed("NEWBY");
        ASSERT_EQ(added.count(), 1u);
        // Added at Close, she is Unmatched yet keeps the file's data. Cbirth is the MMDDYY of
        // 03152011 as a number: 031511 read as 31511.
        EXPECT_EQ(added.integer("RegStatus"), db::RegStatus::Unmatched);
        EXPECT_EQ(added.text("Sex"), "F");
        EXPECT_EQ(added.text("Birthday"), "2011-03-15");
        EXPECT_EQ(added.integer("Cbirth"), 31511);
        EXPECT_EQ(added.text("USSID"), "NORAID00000001");
        EXPECT_EQ(added.text("Initials"), "NNA");
        expectWholeResults(static_cast<db::Key>(added.integer("SwimmerKey")));
    }
}

// With addUnmatched set, she is added during the import as Registered rather than listed for
// matching, and keeps the same fields and results.
TEST_F(SdifWholeResultsTest, SwimmerAddedByTheImportKeepsWhatTheFileSays) {
    const db::Key abc = club("ABC", "Abc Aquatics");
    storeKids(abc);
    options.addUnmatched = true;
    const auto summary = import(write(fileWithUnknownSwimmer()));
    EXPECT_EQ(summary.swimmersAddedRegistered, 1);
    const db::RecordSet added = swimmerNamed("NEWBY");
    ASSERT_EQ(added.count(), 1u);
    EXPECT_EQ(added.text("Firstname"), "NORA");
    EXPECT_EQ(added.integer("RegStatus"), db::RegStatus::Registered);
    EXPECT_EQ(added.text("Sex"), "F");
    EXPECT_EQ(added.text("Birthday"), "2011-03-15");
    EXPECT_EQ(added.integer("Cbirth"), 31511);
    EXPECT_EQ(added.text("USSID"), "NORAID00000001");
    EXPECT_EQ(count("Events", "SwimmerKey = " + added.text("SwimmerKey") + " AND Age = 14"), 1);
    expectWholeResults(static_cast<db::Key>(added.integer("SwimmerKey")));

    // The registration list then finds that swimmer by USS ID and updates the row.
    const auto folder = dir / "uss";
    std::filesystem::create_directory(folder);
    // A registration list row whose USSID is the one given in her D3 and F0.
    people::test::writeDbf(folder / "athlete3.dbf", people::test::athleteFields(),
                           {{{"USSID", "NORAID00000001"},
                             {"L_NAME", "NEWBY"},
                             {"F_NAME", "NORA"},
                             {"CLUB", "ABC"},
                             {"SEX", "F"},
                             {"BIRTH", "20110315"}}});
    // The update finds her by USS ID: one row is updated and there is still one NEWBY, not a
    // second swimmer.
    people::RegistrationUpdate update(db);
    const auto counts = update.updateSwimmers(folder.string(), "athlete3");
    EXPECT_EQ(counts.updated, 1);
    EXPECT_EQ(count("Swimmers", "Lastname = 'NEWBY'"), 1);
}

// With addClubs, each club the database lacks is added from its C1 heading without asking for an
// alias, and the swims of all three clubs are stored.
TEST_F(SdifWholeResultsTest, AddClubsStoresEveryUnknownClubWithItsHeadingInsteadOfRollingBack) {
    club("ABC", "Abc Aquatics");
    options.addClubs = true;
    // Team code "MASOUD" is expected to be stored as club code SOUD, and "KVNEW" below as NEW: the
    // code after the two-letter LSC.
    const std::string visiting = Line("C1")
                                     .set(sdif::C1::teamCode, "MASOUD")
                                     .set(sdif::C1::teamName, "Souderton Dolphins")
                                     .set(sdif::C1::address1, "P.O Box 64798")
                                     .set(sdif::C1::city, "Souderton")
                                     .set(sdif::C1::state, "PA")
                                     .set(sdif::C1::postalCode, "18964")
                                     .str();
    const auto summary =
        import(write({a0(), kB1, c1("KVABC"), d0({.name = "KID, ANN", .finals = "1:05.00", .sex = 'F'}), visiting,
                      d0({.name = "VISITOR, VAL", .finals = "1:06.00", .sex = 'F'}), c1("KVNEW"),
                      d0({.name = "NEWCOMER, NED", .finals = "1:07.00", .sex = 'M'})}));
    EXPECT_TRUE(interaction.unknownClubs.empty()) << "no alias was asked for";
    EXPECT_EQ(summary.clubsAdded, 2);
    EXPECT_EQ(summary.individualSwims, 3);
    const db::RecordSet soud = db.openRecord("SELECT * FROM Clubs WHERE ClubCode = 'SOUD'");
    ASSERT_FALSE(soud.eof());
    EXPECT_EQ(soud.text("ClubName"), "Souderton Dolphins");
    EXPECT_EQ(soud.text("ClubAdd1"), "P.O Box 64798");
    EXPECT_EQ(soud.text("ClubTown"), "Souderton");
    EXPECT_EQ(soud.text("ClubState"), "PA");
    EXPECT_EQ(soud.text("ClubZip"), "18964");
    EXPECT_EQ(count("Clubs", "ClubCode = 'NEW'"), 1);
    // Val's swimmer row is added under the new club's key.
    EXPECT_EQ(count("Swimmers", "Lastname = 'VISITOR' AND ClubKey = " + soud.text("ClubKey")), 1);
}

// RELAY, ONLY is named only in an F0 and in two G0 legs, the first and the fourth of the relay;
// the F0 gives sex, birth date and USS ID. In both passes exactly one swimmer is added for that
// name, holding both legs and the lead-off taken from its 27.00.
TEST_F(SdifWholeResultsTest, SwimmerNamedOnlyInRelayLegsIsMatchedLikeTheOthers) {
    const db::Key abc = club("ABC", "Abc Aquatics");
    storeKids(abc);
    const std::vector<std::string> lines = {
        a0(), kB1, c1("KVABC"), e0(200, '6', "1:50.00"), f0("RELAY, ONLY", "07042012", 'M', "RELAYID0000001"),
        g0("RELAY, ONLY", 4, {"27.00"}), g0("KID, ANN", 4, {}), g0("KID, BEA", 4, {}), g0("RELAY, ONLY", 4, {}),
        // A relay that gives no time adds nobody for its legs.
        e0(200, '6', "DQ"), g0("NOTIME, NED", 4, {"27.00"})};
    for (const bool addUnmatched : {false, true}) {
        SCOPED_TRACE(addUnmatched ? "add unmatched" : "matching");
        db.execute("DELETE FROM Relay");
        db.execute("DELETE FROM Events");
        db.execute("DELETE FROM Meets");
        // The three KID rows stay, so only the relay-only names can be added in each pass.
        db.execute("DELETE FROM Swimmers WHERE Lastname <> 'KID'");
        options.addUnmatched = addUnmatched;
        // Cleared so the second pass sees only its own unmatched entries.
        interaction.unmatchedEntries.clear();
        const auto summary = import(write(lines));
        EXPECT_EQ(interaction.unmatchedEntries,
                  addUnmatched ? std::vector<std::string>{} : std::vector<std::string>{"RELAY, ONLY - ABC"});
        EXPECT_EQ(summary.swimmersAddedRegistered + summary.swimmersAddedUnmatched, 1);
        const db::RecordSet only = swimmerNamed("RELAY");
        ASSERT_EQ(only.count(), 1u);
        EXPECT_EQ(only.text("Sex"), "M");
        EXPECT_EQ(only.text("Birthday"), "2012-07-04");
        EXPECT_EQ(only.text("USSID"), "RELAYID0000001");
        const std::string key = only.text("SwimmerKey");
        EXPECT_EQ(count("Relay", "KidKey = " + key), 2);
        // Only the timed relay's four legs are stored; the DQ relay stores none.
        EXPECT_EQ(count("Relay"), 4);
        EXPECT_EQ(count("Events", "SwimmerKey = " + key + " AND SplitEventKey > 0"), 1); // its lead-off
        EXPECT_EQ(count("Swimmers", "Lastname = 'NOTIME'"), 0);
    }
}

// The same file imported again under another meet name is still asked about as a duplicate.
// Declining stops the import with one meet and one swim stored. A meet of another name and date,
// written to another file, is not asked about.
TEST_F(SdifWholeResultsTest, RenamedReImportIsCaughtAsADuplicate) {
    const db::Key abc = club("ABC", "Abc");
    swimmer("SMITH", "JOHN", abc);
    const auto file = write({a0(), kB1, c1("KVABC"), d0({.name = "SMITH, JOHN", .finals = "1:00.00"})});
    options.meetName = "Spring Meet";
    import(file);
    EXPECT_EQ(interaction.duplicateAsked, 0);
    options.meetName = "Spring Meet 2025 (again)";
    const auto declined = import(file);
    EXPECT_EQ(interaction.duplicateAsked, 1);
    // stoppedAtDuplicate, with the counts unchanged, shows the import ended at the question.
    EXPECT_TRUE(declined.stoppedAtDuplicate);
    EXPECT_EQ(count("Events"), 1);
    EXPECT_EQ(count("Meets"), 1);
    // Another meet of another name on another day is no duplicate.
    import(write({a0(), b1("Fall Meet", "Lexington", "KY", "10152025", 'Y'), c1("KVABC"),
                  d0({.name = "SMITH, JOHN", .finals = "59.00"})},
                 "fall.cl2"));
    EXPECT_EQ(interaction.duplicateAsked, 1);
    EXPECT_EQ(count("Events"), 2);
}

} // namespace
} // namespace wavelog::import::test
