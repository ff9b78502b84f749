// The shared real SDIF files (skipped when that folder is absent): every results file imports into
// a database holding its clubs, with counts that agree with the file; entry and roster files store
// nothing.
#include "import/SdifImportFixture.h"

#include <filesystem>

namespace wavelog::import::test {
namespace {

class SdifRealFilesTest : public SdifImportTest {
protected:
    void SetUp() override {
        folder = wavelog::test::sharedDataDir() / "sdif";
        if (!std::filesystem::is_directory(folder))
            GTEST_SKIP() << "no shared SDIF files at " << folder;
        const std::pair<const char*, const char*> clubs[] = {{"BKNL", "Bucknell Club Swimming"},
                                                             {"PCS", "Club Swim at Pitt"},
                                                             {"DUQ", "Duquense Club Swim"},
                                                             {"IUP", "Indiana University of PA"},
                                                             {"TUSC", "Temple University"},
                                                             {"UBSC", "University at Buffalo"},
                                                             {"SOUD", "Souderton Dolphins"},
                                                             {"TOW", "Towamencin"},
                                                             {"ADSC", "Aura Dundalk"},
                                                             {"NUSC", "Northeastern University"},
                                                             {"RENO", "Reno Aquatic Club"},
                                                             {"SPKS", "Sparks Piranhas"},
                                                             {"UN", "Unattached"}};
        for (const auto& [code, name] : clubs)
            club(code, name);
    }
    ImportSummary importReal(const std::string& name) {
        const std::string path = (folder / name).string();
        SDIFile heading;
        heading.readMeet(path);
        options.meetName = heading.Meetname();
        options.location = heading.MeetLocation();
        return import(path);
    }
    std::filesystem::path folder;
};

TEST_F(SdifRealFilesTest, ResultsFilesImportWithCountsOfTheFile) {
    struct Expected {
        const char* file;
        db::Key course;
        long swims, relays, noTime, notASwim;
        // Relay legs of swimmers with no timed individual swim in the file: nobody stores them, so
        // their legs are not found even on the second import.
        long legsNotFound;
    };
    // Counted from the files: D0 records with a valid time and course (diving rows and entries
    // aside), E0 records with one; "no time" counts D0 and E0 records alike.
    const Expected cases[] = {
        {"dual-meet-full.cl2", 1, 560, 50, 59, 23, 1},
        {"dual-meet-one-team.cl2", 1, 235, 19, 26, 12, 1},
        {"dual-meet-2-one-team.cl2", 1, 255, 21, 12, 12, 0},
        {"club-meet-lf-endings.cl2", 1, 172, 13, 35, 0, 5},
        {"walk-on-meet.cl2", 1, 53, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        db.execute("DELETE FROM Relay");
        db.execute("DELETE FROM Events");
        db.execute("DELETE FROM Meets");
        const ImportSummary first = importReal(c.file);
        EXPECT_TRUE(first.refusal.empty());
        EXPECT_EQ(first.individualSwims, c.swims);
        EXPECT_EQ(first.relaySwims, c.relays);
        EXPECT_EQ(first.passedOverCount(passOver::noTime), c.noTime);
        EXPECT_EQ(first.passedOverCount(passOver::notASwim), c.notASwim);
        EXPECT_EQ(first.passedOverCount(passOver::clubNotKnown), 0);
        EXPECT_EQ(count("Meets", "CourseKey = " + std::to_string(c.course)), 1); // the letter in column 150
        // Imported again into a database that now holds the swimmers: the legs and splits are found.
        db.execute("DELETE FROM Relay");
        db.execute("DELETE FROM Events");
        db.execute("DELETE FROM Meets");
        const ImportSummary second = importReal(c.file);
        EXPECT_EQ(second.individualSwims, c.swims);
        EXPECT_EQ(second.swimmersAddedUnmatched, 0);
        EXPECT_EQ(second.relayLegs, count("Relay"));
        EXPECT_EQ(second.passedOverCount(passOver::legSwimmerNotFound), c.legsNotFound);
        EXPECT_EQ(second.relayLegs, c.relays * 4 - c.legsNotFound);
    }
    // Relay counts of the whole relay on each leg still give the lead-offs; 25 splits too.
    EXPECT_EQ(count("Events", "SplitEventKey > 0"), 38); // walk-on-meet, imported last
}

TEST_F(SdifRealFilesTest, EntryAndRosterFilesStoreNoResults) {
    for (const char* file : {"entries-latin1.cl2", "entries-small.cl2"}) {
        SCOPED_TRACE(file);
        const ImportSummary summary = importReal(file);
        EXPECT_TRUE(summary.refusal.empty());
        EXPECT_FALSE(summary.storedAnything());
    }
    SDIFile roster;
    roster.readMeet((folder / "roster-no-b1.cl2").string());
    EXPECT_FALSE(roster.heading().found);
    EXPECT_EQ(roster.Meetname(), "");
    EXPECT_EQ(count("Events"), 0);
    EXPECT_EQ(count("Swimmers"), 0);
}

} // namespace
} // namespace wavelog::import::test
