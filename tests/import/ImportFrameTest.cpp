// The one call both front ends make (ImportRun with a request and a file kind) over both formats,
// and the summary's passed-over counts grouped by club.
#include "db/InputError.h"
#include "import/ImportError.h"
#include "import/MeetRecordWriter.h"
#include "import/SdifImportFixture.h"

#include <filesystem>

namespace wavelog::import::test {
namespace {

class ImportFrameTest : public SdifImportTest {
protected:
    // Every run imports as LSC KV with whatever course the test has set, and the fixture's
    // scripted `interaction` answers the questions asked.
    ImportRun::Result runFile(FileKind kind, const std::string& path) {
        ImportRequest request;
        request.lsc = "KV";
        request.course = course;
        return ImportRun::run(db, request, kind, path, interaction);
    }
    std::string course;
};

TEST_F(ImportFrameTest, OneCallImportsEitherFormatThroughTheSameRules) {
    const db::Key abc = club("ABC", "Abc Aquatics");
    swimmer("SMITH", "ANN", abc, "1990-05-13");
    // Club QQQ is not in the database and DOE, JANE has no swimmer record, so the run asks about
    // both.
    const std::string sdif = write({a0(), b1("Spring Meet", "Lexington", "KY", "03152025", 'Y'), c1("KVABC"),
                                    d0({.name = "SMITH, ANN", .finals = "1:05.32"}), c1("KVQQQ"),
                                    d0({.name = "DOE, JANE", .finals = "1:06.00"}), z0()});
    // QQQ is mapped to ABC, so Jane is listed as an unmatched entry of ABC.
    interaction.select = {{"QQQ", "ABC"}};
    ImportRun::Result result = runFile(FileKind::Sdif, sdif);
    EXPECT_EQ(result.outcome, ImportRun::Outcome::Committed);
    EXPECT_EQ(interaction.unknownClubs, std::vector<std::string>{"QQQ"});
    EXPECT_EQ(interaction.unmatchedEntries, std::vector<std::string>{"DOE, JANE - ABC"});
    EXPECT_EQ(interaction.meetName, "Spring Meet");
    // Ann's matched swim and Jane's unmatched one are both stored: two swims.
    EXPECT_EQ(result.summary.individualSwims, 2);

    // The meet file: the same club question, the same matching, the same duplicate rule.
    wavelog::test::MeetFolder folder;
    folder.addEvent({1, "F", 11, 12, 100, "Free"});
    const int ann = folder.addAthlete({.first = "ANN", .last = "SMITH", .birth = 900513.0f, .club = "ABC"});
    folder.addEntry(ann, {.event = 1, .finals = 64.10f});
    const int zoe = folder.addAthlete({.first = "ZOE", .last = "NOBODY", .club = "RRR"});
    folder.addEntry(zoe, {.event = 1, .finals = 70.0f});
    const std::string meetFile = folder.write(dir.path());
    // RRR is mapped to ABC, just as QQQ was for the SDIF file.
    interaction.select = {{"RRR", "ABC"}};
    result = runFile(FileKind::MeetFile, meetFile);
    EXPECT_EQ(result.outcome, ImportRun::Outcome::Committed);
    EXPECT_EQ(interaction.unknownClubs, std::vector<std::string>{"RRR"});
    // The meet file's entry is listed by athlete number 2 and full name, not in SDIF's "LAST,
    // FIRST" form.
    EXPECT_EQ(interaction.unmatchedEntries, std::vector<std::string>{" 2 ZOE NOBODY - ABC"});
    EXPECT_EQ(result.summary.individualSwims, 2);
    // Ann is matched by name and birth date; only Zoe is added as a new swimmer.
    EXPECT_EQ(result.summary.swimmersAddedUnmatched, 1);
    interaction.duplicateAsked = 0;
    // A second import of the same meet asks once whether it is a duplicate. The scripted answer
    // leaves nothing to store, so there are still two meets: the SDIF meet and the meet file's.
    result = runFile(FileKind::MeetFile, meetFile);
    EXPECT_EQ(interaction.duplicateAsked, 1);
    EXPECT_TRUE(result.nothingToStore);
    EXPECT_EQ(count("Meets"), 2);
}

TEST_F(ImportFrameTest, FilesRefusedBeforeAnythingIsAskedOrStored) {
    // The dump taken here is compared at the end: every refusal below leaves the database as it
    // was.
    const std::string before = dump();
    // An entry file holds no results: said, and nothing asked (not even a missing meet name).
    const std::string entries =
        write({a0(), b1("", "", "", "03152025"), c1("KVABC"), d0({.name = "SMITH, ANN"}), z0()}, "entries.cl2");
    // The entry file's D0 has no finals time, so the run stops before the empty meet name is asked
    // about or the duplicate check is made.
    const ImportRun::Result result = runFile(FileKind::Sdif, entries);
    EXPECT_NE(result.noResults.find("entries.cl2"), std::string::npos);
    EXPECT_EQ(interaction.duplicateAsked, 0);
    // So is a meet whose entries hold no time, and one without its record files.
    wavelog::test::MeetFolder entryOnly;
    entryOnly.addEvent({1, "F", 11, 12, 100, "Free"});
    entryOnly.addEntry(entryOnly.addAthlete({.first = "ANN", .last = "SMITH"}), {.event = 1});
    const std::string meetFile = entryOnly.write(dir.path());
    EXPECT_NE(runFile(FileKind::MeetFile, meetFile).noResults.find("holds no results"), std::string::npos);
    // Removing the .rc5 files leaves the meet file without its record files, and the run again
    // says it holds no results.
    for (const auto& file : std::filesystem::directory_iterator(dir.path()))
        if (file.path().extension() == ".rc5")
            std::filesystem::remove(file.path());
    EXPECT_NE(runFile(FileKind::MeetFile, meetFile).noResults.find("holds no results"), std::string::npos);
    // A file that is not SDIF, and a meet file that is not there, name the file.
    const std::string notSdif = write({"just some text"}, "notes.txt");
    EXPECT_THROW(runFile(FileKind::Sdif, notSdif), ImportError);
    EXPECT_THROW(runFile(FileKind::MeetFile, (dir / "missing.mt4").string()), ImportError);
    // A request the file cannot complete is refused as resolve refuses it.
    const std::string nameless =
        write({a0(), b1("", "", "", "03152025"), c1("KVABC"), d0({.name = "SMITH, ANN", .finals = "1:00.00"}), z0()},
              "nameless.cl2");
    // The same empty meet name is refused once the file has a time, because the request cannot be
    // completed.
    EXPECT_THROW(runFile(FileKind::Sdif, nameless), db::InputError);
    EXPECT_EQ(dump(), before);
}

TEST_F(ImportFrameTest, ACourseChosenAgainstTheFilesIsSaid) {
    club("ABC", "Abc Aquatics");
    const std::string sdif = write({a0(), b1("Spring Meet", "Lexington", "KY", "03152025", 'Y'), c1("KVABC"),
                                    d0({.name = "SMITH, ANN", .finals = "1:05.32"}), z0()});
    // No course and YDS give no message; a chosen LCM, written in lowercase and shown in
    // uppercase, is said as going against the file. `confirm` is false, so the user's answer is
    // no.
    for (const auto& [chosen, said] :
         std::vector<std::pair<std::string, bool>>{{"", false}, {"YDS", false}, {"lcm", true}}) {
        SCOPED_TRACE(chosen);
        interaction.messages.clear();
        interaction.confirm = false;
        course = chosen;
        runFile(FileKind::Sdif, sdif);
        EXPECT_EQ(!interaction.messages.empty() && interaction.messages[0].starts_with("the course chosen (LCM)"),
                  said);
    }
}

TEST(ImportSummaryTest, PassedOverGroupedByClubAndClubsAddedOnlyWithSomethingStored) {
    ImportSummary s;
    // Counts by reason: NoTime has 2 + 1 + 1 = 4, and with one RecordNotUsed and one ClubNotKnown
    // the total is 6.
    s.passOver(PassOver::NoTime, "TOW", 2);
    s.passOver(PassOver::RecordNotUsed, {});
    s.passOver(PassOver::NoTime, "ABC");
    s.passOver(PassOver::NoTime, "TOW");
    s.passOver(PassOver::ClubNotKnown, "TOW");
    EXPECT_EQ(s.passedOverCount(PassOver::NoTime), 4);
    EXPECT_EQ(s.passedOverTotal(), 6);
    const auto groups = passedOverByClub(s);
    // Three groups: ABC, then TOW, then the records with no club last.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].club, "ABC");
    EXPECT_EQ(groups[1].club, "TOW");
    EXPECT_EQ(groups[2].club, "");
    using Reasons = std::vector<std::pair<long, std::string>>;
    // Within TOW, NoTime's two calls add up to 3.
    EXPECT_EQ(groups[1].reasons,
              (Reasons{{1, "club neither known nor aliased"}, {3, "no valid time with a valid course"}}));
    EXPECT_EQ(groups[2].reasons, (Reasons{{1, "record type not used"}}));

    const auto hasClubsAdded = [](const ImportSummary& summary) {
        for (const auto& line : storedLines(summary))
            if (line.label == clubsAddedLabel)
                return true;
        return false;
    };
    s.clubsAdded = 2;
    // Clubs added are shown only when something else is stored, because otherwise the import is
    // rolled back and the clubs with it.
    EXPECT_FALSE(hasClubsAdded(s)) << "nothing else stored: the import is rolled back, clubs and all";
    s.individualSwims = 1;
    EXPECT_TRUE(hasClubsAdded(s));
}

} // namespace
} // namespace wavelog::import::test
