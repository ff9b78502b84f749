// The shared real SDIF files (skipped when that folder is absent): every results file imports into
// a database holding its clubs, with counts that agree with the file; entry and roster files store
// nothing.
#include "import/SdifFields.h"
#include "import/SdifImportFixture.h"
#include "text/TextCase.h"

#include <filesystem>
#include <fstream>
#include <set>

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
    };
    // Counted from the files: D0 records with a valid time and course (diving rows and entries
    // aside), E0 records with one; "no time" counts D0 and E0 records alike.
    const Expected cases[] = {
        {"dual-meet-full.cl2", 1, 560, 50, 59, 23},
        {"dual-meet-one-team.cl2", 1, 235, 19, 26, 12},
        {"dual-meet-2-one-team.cl2", 1, 255, 21, 12, 12},
        {"club-meet-lf-endings.cl2", 1, 172, 13, 35, 0},
        {"walk-on-meet.cl2", 1, 53, 0, 0, 0},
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
        // Every leg is stored, those of swimmers matched only at Close included, and those of
        // swimmers the file names only in relay legs.
        EXPECT_EQ(first.relayLegs, c.relays * 4);
        EXPECT_EQ(first.passedOverCount(PassOver::LegSwimmerNotFound), 0);
        EXPECT_EQ(first.passedOverCount(PassOver::NoTime), c.noTime);
        EXPECT_EQ(first.passedOverCount(PassOver::NotASwim), c.notASwim);
        EXPECT_EQ(first.passedOverCount(PassOver::ClubNotKnown), 0);
        EXPECT_EQ(count("Meets", "CourseKey = " + std::to_string(c.course)), 1); // the letter in column 150
        // Imported again into a database that now holds the swimmers: the legs and splits are found.
        db.execute("DELETE FROM Relay");
        db.execute("DELETE FROM Events");
        db.execute("DELETE FROM Meets");
        const ImportSummary second = importReal(c.file);
        EXPECT_EQ(second.individualSwims, c.swims);
        EXPECT_EQ(second.swimmersAddedUnmatched, 0);
        EXPECT_EQ(second.relayLegs, count("Relay"));
        EXPECT_EQ(second.passedOverCount(PassOver::LegSwimmerNotFound), 0);
        EXPECT_EQ(second.relayLegs, c.relays * 4);
        EXPECT_EQ(second.swimmersAddedRegistered, 0);
    }
    // Relay counts of the whole relay on each leg still give the lead-offs; 25 splits too.
    EXPECT_EQ(count("Events", "SplitEventKey > 0"), 38); // walk-on-meet, imported last
}

// The names, as a swimmer added for them is stored ("LAST, FIRST"), that the file's D0 or F0
// records give a birth date for.
std::set<std::string> bornInFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::set<std::string> born;
    std::string line;
    while (std::getline(in, line)) {
        const bool d0 = line.rfind("D0", 0) == 0;
        if ((!d0 && line.rfind("F0", 0) != 0) || line.size() < 80)
            continue;
        if (line.substr(d0 ? 55 : 65, 8).find_first_not_of("0123456789") != std::string::npos)
            continue;
        const SdifName name = SdifFields::splitName(text::trimBlanks(line.substr(d0 ? 11 : 22, 28)), true);
        born.insert(text::toUpper(text::trimBlanks(name.last) + ", " + name.first));
    }
    return born;
}

TEST_F(SdifRealFilesTest, SwimmersAddedFromTheFilesCanBeRanked) {
    // The rankings find a swimmer by sex and birthday: a swimmer the import adds keeps both.
    options.addUnmatched = true;
    for (const char* file :
         {"dual-meet-full.cl2", "dual-meet-2-one-team.cl2", "club-meet-lf-endings.cl2", "walk-on-meet.cl2"}) {
        SCOPED_TRACE(file);
        for (const char* table : {"Relay", "Events", "Meets", "Swimmers"})
            db.execute(std::string("DELETE FROM ") + table);
        const ImportSummary summary = importReal(file);
        const std::string people = "SwimmerKey NOT IN (SELECT SwimmerKey FROM Events WHERE StrokeKey IN (6, 7))";
        EXPECT_EQ(count("Swimmers", people), summary.swimmersAddedRegistered);
        EXPECT_EQ(count("Swimmers", people + " AND Sex IN ('M', 'F')"), summary.swimmersAddedRegistered);
        const std::set<std::string> born = bornInFile(folder / file);
        for (auto rows = db.openRecord("SELECT Name, Birthday, Cbirth FROM Swimmers WHERE " + people); !rows.eof();
             rows.moveNext()) {
            EXPECT_EQ(born.count(rows.text("Name")) == 1, !rows.isNull("Birthday")) << rows.text("Name");
            EXPECT_EQ(rows.isNull("Birthday"), rows.isNull("Cbirth")) << rows.text("Name");
        }
        EXPECT_EQ(count("Events e JOIN Swimmers s ON s.SwimmerKey = e.SwimmerKey",
                        "s.Birthday IS NOT NULL AND e.SplitEventKey = 0 AND e.StrokeKey < 6 AND NOT e.Age > 0"),
                  0);
    }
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
