// The club pass's choice over real imports: unknown codes shown with the file's club names, clubs
// added as the file describes them, the club UN made when codes are taken as unattached, visiting
// clubs of other districts offered but kept out of UN, answers remembered for the next file (and
// forgotten again), and files without results recognised before anything is asked.
#include "import/ClubAliasSession.h"
#include "import/SdifContent.h"
#include "import/SdifImportFixture.h"
#include "people/ClubAliases.h"

#include <filesystem>

namespace wavelog::import::test {
namespace {

// A C1 with the club's name and town, as real files carry them.
std::string namedC1(std::string_view lscAndClub, std::string_view name, std::string_view city) {
    return Line("C1")
        .set(sdif::C1::teamCode, lscAndClub)
        .set(sdif::C1::teamName, name)
        .set(sdif::C1::city, city)
        .set(sdif::C1::state, "PA")
        .str();
}

class ClubChoiceTest : public SdifImportTest {
protected:
    // SOUD of the district, VIS of the district MA, each with one swimmer nobody has.
    std::string twoClubFile(const std::string& name = "meet.cl2") {
        return write({a0(), b1("Summer Open", "Lexington", "KY", "06012024"),
                      namedC1("KVSOUD", "Souderton Dolphins", "Souderton"),
                      d0({.name = "HILL, AMY", .finals = "1:05.00"}), namedC1("MAVIS", "Visiting Sharks", "Boston"),
                      d0({.name = "LAKE, BEN", .finals = "1:06.00"}), "Z0"},
                     name);
    }
    long swimsOfClub(const std::string& code) {
        return count("Events", "SwimmerKey IN (SELECT SwimmerKey FROM Swimmers s JOIN Clubs c ON c.ClubKey = "
                               "s.ClubKey WHERE c.ClubCode = '" +
                                   code + "')");
    }
};

TEST(ClubAliasSessionChoices, AddAsNewShownCodesOtherDistrictsAndRememberedAnswers) {
    ClubAliasSession s({"SOUD", "VIS", "BARE", "OLD"}, {"ABC"});
    people::NewClub soud;
    soud.code = "SOUD";
    soud.name = "Souderton Dolphins";
    soud.town = "Souderton";
    s.setFileClubs({soud});
    s.setOtherDistrict("VIS", "MA");
    s.setRemembered("OLD", "ABC");
    EXPECT_EQ(s.shownCode("SOUD"), "SOUD Souderton Dolphins");
    EXPECT_EQ(s.shownCode("BARE"), "BARE");
    EXPECT_EQ(s.otherDistrict("VIS"), "MA");
    EXPECT_EQ(s.otherDistrict("SOUD"), "");
    // A remembered code is not asked again, and reads as the club answered before.
    EXPECT_EQ(s.unknownCodes(), (std::vector<std::string>{"SOUD", "VIS", "BARE"}));
    EXPECT_EQ(s.aliases().lookup("OLD"), "ABC");

    EXPECT_FALSE(s.addAsNew({"SOUD", "BARE"}));
    ASSERT_EQ(s.clubsToAdd().size(), 2u);
    EXPECT_EQ(s.clubsToAdd()[0].name, "Souderton Dolphins");
    EXPECT_EQ(s.clubsToAdd()[0].town, "Souderton");
    EXPECT_EQ(s.clubsToAdd()[1].name, "BARE"); // nothing known of it but its code
    EXPECT_EQ(s.aliases().lookup("SOUD"), "SOUD");
    // Unattached covers the district's codes only: a visiting club's swimmers are not ours.
    s.begin(true);
    EXPECT_EQ(s.aliases().lookup("VIS"), "none");
    EXPECT_FALSE(s.usesUnattached());
    EXPECT_TRUE(s.selections().empty());
}

TEST(ClubAliasSessionChoices, ASelectGivenNowReplacesARememberedAnswer) {
    ClubAliasSession s({"OLD", "NEW"}, {"ABC", "XYZ"});
    s.setRemembered("OLD", "ABC");
    s.select("OLD", "XYZ");
    s.begin(true);
    EXPECT_EQ(s.aliases().lookup("OLD"), "XYZ");
    EXPECT_EQ(s.aliases().lookup("NEW"), "UN");
    EXPECT_TRUE(s.usesUnattached());
    EXPECT_EQ(s.selections(), (std::map<std::string, std::string>{{"OLD", "XYZ"}}));
}

TEST_F(ClubChoiceTest, AddAsNewStoresTheFilesClubAndItsSwimmers) {
    const std::string path = twoClubFile();
    struct AddSoud : ScriptedInteraction {
        std::vector<std::string> shown;
        void chooseClubAliases(ClubAliasSession& session) override {
            for (const auto& code : session.unknownCodes())
                shown.push_back(session.shownCode(code) + "|" + session.otherDistrict(code));
            session.addAsNew({"SOUD"});
            session.begin(false);
        }
    } add;
    SDIFile file;
    file.readMeet(path);
    ImportSummary summary;
    ImportRun::run(db, add, [&] { summary = file.Import(db, path, options, add); });
    // The visiting club is offered by name, marked with its district.
    EXPECT_EQ(add.shown, (std::vector<std::string>{"SOUD Souderton Dolphins|", "VIS Visiting Sharks|MA"}));
    EXPECT_EQ(summary.clubsAdded, 1);
    EXPECT_EQ(db::asText(db.scalar("SELECT ClubName || '/' || ClubTown || '/' || ClubState FROM Clubs WHERE "
                                   "ClubCode = 'SOUD'")),
              "Souderton Dolphins/Souderton/PA");
    EXPECT_EQ(swimsOfClub("SOUD"), 1);
    EXPECT_EQ(count("Clubs", "ClubCode = 'VIS'"), 0);
}

TEST_F(ClubChoiceTest, UnattachedMakesTheClubUnOnceAndLeavesVisitorsOut) {
    const std::string path = twoClubFile();
    interaction.unattached = true;
    ASSERT_EQ(count("Clubs", "ClubCode = 'UN'"), 0);
    const ImportSummary summary = import(path);
    EXPECT_EQ(count("Clubs", "ClubCode = 'UN'"), 1);
    EXPECT_EQ(swimsOfClub("UN"), 1); // HILL of SOUD; LAKE of the visiting club is passed over
    EXPECT_EQ(summary.passedOverCount(PassOver::ClubNotKnown), 1); // LAKE's swim
    EXPECT_EQ(summary.clubsPassedOver, std::vector<std::string>{"VIS Visiting Sharks (LSC MA)"});
    EXPECT_EQ(summary.otherDistrictClubs, 1);
}

TEST_F(ClubChoiceTest, ASelectIsRememberedForTheNextFileAndForgottenOnRequest) {
    club("ABC", "Alpha Club");
    interaction.select = {{"SOUD", "ABC"}};
    import(twoClubFile());
    people::ClubAliases stored(db);
    ASSERT_EQ(stored.all().size(), 1u);
    EXPECT_EQ(stored.all()[0].fileCode, "SOUD");
    EXPECT_EQ(stored.all()[0].clubCode, "ABC");

    // The next file with SOUD is read as ABC without asking about it.
    ScriptedInteraction second;
    SDIFile file;
    const std::string path = write({a0(), b1("Fall Open", "Lexington", "KY", "09012024"),
                                    namedC1("KVSOUD", "Souderton Dolphins", "Souderton"),
                                    d0({.name = "HILL, AMY", .finals = "1:04.00"}), "Z0"},
                                   "fall.cl2");
    file.readMeet(path);
    ImportOptions fall = options;
    fall.meetName = "Fall Open";
    ImportRun::run(db, second, [&] { file.Import(db, path, fall, second); });
    EXPECT_TRUE(second.unknownClubs.empty()) << "SOUD was asked about again";
    EXPECT_EQ(swimsOfClub("ABC"), 2);

    EXPECT_TRUE(stored.forget("SOUD"));
    EXPECT_FALSE(stored.forget("SOUD"));
    EXPECT_TRUE(stored.all().empty());
    EXPECT_EQ(stored.clubFor("SOUD"), "");
}

TEST_F(ClubChoiceTest, AnswersOfARolledBackImportAreNotRemembered) {
    club("ABC", "Alpha Club");
    interaction.select = {{"SOUD", "ABC"}};
    interaction.confirm = false;
    import(twoClubFile());
    EXPECT_TRUE(people::ClubAliases(db).all().empty());
}

TEST_F(ClubChoiceTest, FilesWithoutResultsAreKnownBeforeTheImport) {
    const struct {
        const char* what;
        std::vector<std::string> lines;
        bool results;
    } cases[] = {
        {"final times", {a0(), c1("KVABC"), d0({.name = "HILL, AMY", .finals = "1:05.00"})}, true},
        {"a prelim time only", {a0(), c1("KVABC"), d0({.name = "HILL, AMY", .prelim = "1:05.00"})}, true},
        {"a relay's final", {a0(), c1("KVABC"), e0(200, '6', "2:05.00")}, true},
        {"a roster: names without swims", {a0(), c1("KVABC"), d0({.name = "HILL, AMY", .finals = ""})}, false},
        {"no swimmer at all", {a0(), "Z0"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SdifContent::holdsResults(write(c.lines)), c.results);
    }
    // The real entry files and roster hold none, the real result files do.
    const std::filesystem::path real = std::filesystem::path(WAVELOG_SHARED_DATA) / "sdif";
    if (!std::filesystem::exists(real))
        GTEST_SKIP() << real << " is not here";
    for (const char* name : {"entries-latin1.cl2", "entries-small.cl2", "roster-no-b1.cl2"})
        EXPECT_FALSE(SdifContent::holdsResults((real / name).string())) << name;
    for (const char* name : {"dual-meet-full.cl2", "club-meet-lf-endings.cl2", "walk-on-meet.cl2"})
        EXPECT_TRUE(SdifContent::holdsResults((real / name).string())) << name;
}

} // namespace
} // namespace wavelog::import::test
