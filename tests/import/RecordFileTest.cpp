// The meet record files: their names, the loading of athletes and entry chains, split chains and
// line-ups, the older family, and damaged files (cut short, looping chains, links out of range).
#include "import/MeetRecordFiles.h"
#include "import/MeetRecordWriter.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace wavelog::import {
namespace {

using test::MeetFolder;
using test::TestAthlete;
using test::TestEntry;

// The prefix is the meet file's folder plus at most four characters of its root name. A root
// shorter than four is kept whole ("AB"), a space ends it ("SPR 1" gives "SPR"), and the root
// stops at the first dot ("my.meet.mt6" gives "my").
TEST(RecordFileNamesTest, PrefixIsFolderAndFourCharactersOfTheRootName) {
    const struct {
        std::string meetFile, prefix;
    } cases[] = {
        {R"(C:\MEETS\SPRING01.mt4)", R"(C:\MEETS\SPRI)"},
        {"/meets/AB.mt4", "/meets/AB"},
        {"/meets/SPR 1.mt4", "/meets/SPR"},
        {"my.meet.mt6", "my"},
        {"/meets/ABCD.mt4", "/meets/ABCD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MeetRecordFiles::prefix(c.meetFile), c.prefix) << c.meetFile;
}

// Builds a meet in memory; each test may change it before load() writes it to the temporary folder
// and opens it. Entries are numbered from 1 in the order they are added, so BOB gets 1 to 4 and 6
// to 8, and ANN gets 5 and 9.
class RecordFileTest : public ::testing::Test {
protected:
    // Athlete 1 owns entries 5 and 9; athlete 2 owns the others. Entry 5 carries splits of both swims.
    void SetUp() override {
        // Every field is filled so the test can check the fixed width each one comes back padded
        // to.
        TestAthlete ann{.first = "ANN",
                        .last = "SMITH",
                        .sex = "F",
                        .birth = 19900512,
                        .initials = "AS",
                        .club = "ABC",
                        .lsc = "KV",
                        .ussId = "123456789ABCDE"};
        one = folder.addAthlete(ann);
        // BOB has a six-digit birth value and an empty LSC and USS ID, the blank cases next to
        // ANN's full ones.
        two = folder.addAthlete({.first = "BOB",
                                 .last = "JONES",
                                 .sex = "M",
                                 .birth = 900101,
                                 .initials = "BJ",
                                 .club = "XYZ",
                                 .lsc = "",
                                 .ussId = ""});
        for (int i = 0; i < 4; ++i)
            folder.addEntry(two, {.event = 2, .prelim = 30.5f});
        // Each split pair is {time, kind}: kind 2 makes the prelim chain and kind 3 the finals
        // chain, both hung off this one entry 5.
        folder.addEntry(one, {.event = 1, .prelim = 65.32f, .finals = 64.10f},
                        {{31.0f, 2}, {65.32f, 2}, {30.9f, 3}, {64.10f, 3}});
        for (int i = 0; i < 3; ++i)
            folder.addEntry(two, {.event = 2});
        // This line-up is the first one added, so entry 9 links to line-up 1.
        folder.addEntry(one, {.event = 3, .lineUp = folder.addLineUp(1, 2, 0, 99)});
    }

    // Writes the folder's files and opens them through the path write() returns, so any change to
    // folder made before this call shows up in the loaded result.
    MeetRecordFiles load() {
        MeetRecordFiles files;
        files.openRecordFiles(folder.write(dir.path()));
        return files;
    }

    test::TempDir dir;
    MeetFolder folder;
    // The athlete numbers addAthlete returns; the tests expect 1 for ANN and 2 for BOB.
    int one = 0, two = 0;
};

// Text fields come back space-padded to their record width: 20 for the first name, 30 for the
// last, 2 for sex, 4 for initials and LSC, 6 for the club. athleteName trims and joins them, and
// gives "" outside 1..numAthletes.
TEST_F(RecordFileTest, AthletesEntriesSplitsAndLineUps) {
    const MeetRecordFiles files = load();
    EXPECT_TRUE(files.problems().empty());
    ASSERT_EQ(files.numAthletes(), 2);
    const AthleteRecord& ann = files.athlete(1);
    EXPECT_EQ(ann.firstName, "ANN                 ");
    EXPECT_EQ(ann.lastName.size(), 30u);
    EXPECT_EQ(ann.sex, "F ");
    EXPECT_FLOAT_EQ(ann.birthDate, 19900512.0f);
    EXPECT_EQ(ann.initials, "AS  ");
    EXPECT_EQ(ann.clubCode, "ABC   ");
    EXPECT_EQ(ann.lsc, "KV  ");
    EXPECT_EQ(ann.ussId, "123456789ABCDE");
    EXPECT_EQ(files.athleteName(1), "ANN SMITH");
    EXPECT_EQ(files.athleteName(3), "");
    EXPECT_EQ(files.athleteName(0), "");

    EXPECT_EQ(ann.entries, (std::vector<int>{5, 9}));
    EXPECT_EQ(files.athlete(2).entries, (std::vector<int>{1, 2, 3, 4, 6, 7, 8}));
    // Entry numbers run from 1 to numEntries(), so entry(10) is past the end and gives nullptr
    // rather than a record.
    EXPECT_EQ(files.numEntries(), 9);
    const EntryRecord& swim = *files.entry(5);
    EXPECT_EQ(swim.eventPosition, 1);
    EXPECT_FLOAT_EQ(swim.prelimTime, 65.32f);
    EXPECT_FLOAT_EQ(swim.finalsTime, 64.10f);
    EXPECT_TRUE(swim.prelimValid());
    EXPECT_TRUE(swim.isAttached());
    EXPECT_EQ(swim.nextEntry, 9);
    EXPECT_EQ(files.entry(10), nullptr);

    const SplitChain prelims = files.splits(swim, 2);
    const SplitChain finals = files.splits(swim, 3);
    EXPECT_EQ(prelims.times, (std::vector<float>{31.0f, 65.32f}));
    EXPECT_EQ(finals.times, (std::vector<float>{30.9f, 64.10f}));
    EXPECT_FALSE(prelims.damaged);
    // Entry 1 was added without splits, so its chain is empty and not an error.
    EXPECT_TRUE(files.splits(*files.entry(1), 2).times.empty());

    EXPECT_EQ(files.lineUp(files.entry(9)->lineUp), (LineUp{1, 2, 0, 99}));
    // Line-up numbers start at 1 and only one line-up exists, so 0 and 2 both give nullopt.
    EXPECT_EQ(files.lineUp(0), std::nullopt);
    EXPECT_EQ(files.lineUp(2), std::nullopt);
}

// Setting a flag on either time removes that time, and a zero time counts as no time. Here an
// attached value of 2 does not count as attached.
TEST(RecordFlagsTest, EachOfTheTwoFlagsOfATimeSetsItAside) {
    EntryRecord e;
    e.prelimTime = 60;
    e.finalsTime = 59;
    EXPECT_TRUE(e.prelimValid() && e.finalsValid());
    e.prelimFlagA = 1;
    e.finalsFlagB = 2;
    EXPECT_FALSE(e.prelimValid());
    EXPECT_FALSE(e.finalsValid());
    e = {};
    EXPECT_FALSE(e.prelimValid()); // no time
    e.attached = 2;
    EXPECT_FALSE(e.isAttached());
}

// Linking entry 9 back to 5 makes a cycle. Loading stops at the repeat, keeps 5 and 9 once each,
// and reports a loop naming the athlete file and record.
TEST_F(RecordFileTest, EntryChainThatLoopsEndsAtTheRepeat) {
    folder.entry(9).next = 5;
    const MeetRecordFiles files = load();
    EXPECT_EQ(files.athlete(1).entries, (std::vector<int>{5, 9}));
    ASSERT_EQ(files.problems().size(), 1u);
    EXPECT_NE(files.problems()[0].find("loops"), std::string::npos);
    EXPECT_NE(files.problems()[0].find("SPRIswmr.rc5 record 1"), std::string::npos);
}

// With 9 entries, links 10 and above end ANN's chain after entry 5 and report it. A negative link
// ends the chain with no report. BOB's chain is never disturbed.
TEST_F(RecordFileTest, EntryLinksOutOfRangeEndTheChain) {
    for (int link : {10, 59, 60, 32767, -3}) {
        folder.entry(5).next = link;
        const MeetRecordFiles files = load();
        if (link > 0) {
            EXPECT_EQ(files.athlete(1).entries, (std::vector<int>{5})) << link;
            ASSERT_EQ(files.problems().size(), 1u) << link;
            EXPECT_NE(files.problems()[0].find("points past the end"), std::string::npos);
        } else {
            EXPECT_EQ(files.athlete(1).entries, (std::vector<int>{5}));
            EXPECT_TRUE(files.problems().empty());
        }
        EXPECT_EQ(files.athlete(2).entries.size(), 7u);
    }
}

// Patches the raw split file directly. The 16-bit value at byte 6 of the fourth 8-byte record is
// that split's link.
TEST_F(RecordFileTest, SplitChainsThatLoopOrPointPastTheFileEnd) {
    folder.write(dir.path());
    std::string splits = folder.splitBytes();
    // Linking back to the first split loops. The times read before the repeat are kept and the
    // chain is marked damaged.
    test::putInt16(splits, 3 * 8 + 6, 1); // the fourth split leads back to the first
    test::writeFile(dir / "SPRIsplt.rc5", splits);
    MeetRecordFiles files;
    files.openRecordFiles((dir / "SPRING.mt4").string());
    SplitChain finals = files.splits(*files.entry(5), 3);
    EXPECT_TRUE(finals.damaged);
    EXPECT_EQ(finals.times, (std::vector<float>{30.9f, 64.10f}));

    // With four split records, link 5 points past the file. Opening the same object again reloads
    // everything from the patched files.
    test::putInt16(splits, 3 * 8 + 6, 5); // one past the last split record
    test::writeFile(dir / "SPRIsplt.rc5", splits);
    files.openRecordFiles((dir / "SPRING.mt4").string());
    finals = files.splits(*files.entry(5), 3);
    EXPECT_TRUE(finals.damaged);
    EXPECT_EQ(finals.times.size(), 2u);
}

// Cutting a few bytes off a file drops only its partial last record. BOB goes from the athlete
// file and entry 9 from the entry file, so ANN's chain stops at 5.
TEST_F(RecordFileTest, FilesCutShortLoseOnlyTheirLastRecord) {
    folder.write(dir.path());
    std::string athletes = folder.athleteBytes();
    test::writeFile(dir / "SPRIswmr.rc5", athletes.substr(0, athletes.size() - 5));
    std::string entries = folder.entryBytes();
    test::writeFile(dir / "SPRIentr.rc5", entries.substr(0, entries.size() - 20)); // entry 9 cut
    // An empty extension file and a 3-byte line-up file add no problems of their own (the count
    // stays 3). ANN simply loses her USS ID and there is no line-up 1.
    test::writeFile(dir / "SPRIextn.rc5", "");
    test::writeFile(dir / "SPRIrela.rc5", "\1\2\3");
    MeetRecordFiles files;
    files.openRecordFiles((dir / "SPRING.mt4").string());
    ASSERT_EQ(files.numAthletes(), 1);
    EXPECT_EQ(files.athlete(1).entries, (std::vector<int>{5}));
    EXPECT_EQ(files.athlete(1).ussId, "");
    EXPECT_EQ(files.numEntries(), 8);
    EXPECT_EQ(files.lineUp(1), std::nullopt);
    EXPECT_EQ(files.problems().size(), 3u); // athletes cut, entries cut, link to the cut entry
}

// 80 prelim splits are cut to rc5::maxSplits, so the last kept time is 70. The cut is not marked
// as damage, and the finals split after the cut is still found.
TEST_F(RecordFileTest, MoreThanSeventySplitsOfOneKindAreCut) {
    std::vector<std::pair<float, int>> many;
    for (int i = 1; i <= 80; ++i)
        many.push_back({static_cast<float>(i), 2});
    many.push_back({99.0f, 3});
    const int entry = folder.addEntry(one, {.event = 1, .prelim = 80}, many);
    const MeetRecordFiles files = load();
    const SplitChain prelims = files.splits(*files.entry(entry), 2);
    ASSERT_EQ(prelims.times.size(), rc5::maxSplits);
    EXPECT_EQ(prelims.times.back(), 70.0f);
    EXPECT_FALSE(prelims.damaged);
    EXPECT_EQ(files.splits(*files.entry(entry), 3).times, (std::vector<float>{99.0f}));
}

// Only the older family's athlete and split files exist. Opening copies them byte for byte into
// the newer names, but entries are not copied, so ANN has no entries.
TEST_F(RecordFileTest, OlderFamilyIsCopiedOnlyWhenTheNewerIsMissing) {
    test::writeFile(dir / "SPRING.mt4", folder.mt4Text());
    test::writeFile(dir / "SPRIswmr.rc4", folder.athleteBytes());
    test::writeFile(dir / "SPRIsplt.rc4", folder.splitBytes());
    MeetRecordFiles files;
    files.openRecordFiles((dir / "SPRING.mt4").string());
    EXPECT_TRUE(files.copiedOlderFamily());
    EXPECT_EQ(test::readFile(dir / "SPRIswmr.rc5"), folder.athleteBytes());
    EXPECT_EQ(test::readFile(dir / "SPRIsplt.rc5"), folder.splitBytes());
    EXPECT_EQ(files.numAthletes(), 2);
    EXPECT_TRUE(files.missingEntries()); // the older entries are never read
    EXPECT_TRUE(files.athlete(1).entries.empty());

    // Now both families are there: the newer one is used as it is.
    test::writeFile(dir / "SPRIswmr.rc4", folder.athleteBytes() + folder.athleteBytes());
    files.openRecordFiles((dir / "SPRING.mt4").string());
    EXPECT_FALSE(files.copiedOlderFamily());
    EXPECT_EQ(files.numAthletes(), 2);
}

// With only the meet file present, opening reports one problem and leaves no newer record file on
// disk.
TEST_F(RecordFileTest, NoRecordFilesGiveNoAthletesAndCreateNothing) {
    test::writeFile(dir / "SPRING.mt4", folder.mt4Text());
    MeetRecordFiles files;
    files.openRecordFiles((dir / "SPRING.mt4").string());
    EXPECT_EQ(files.numAthletes(), 0);
    EXPECT_EQ(files.problems().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir / "SPRIswmr.rc5"));
}

TEST_F(RecordFileTest, RecordFilesNamedInCapitalsAreFound) {
    folder.write(dir.path());
    // Upper-cases the whole file name, prefix included, to show that lookup ignores case.
    for (const char* kind : {"swmr", "extn", "entr", "splt", "rela"}) {
        std::string upper = std::string("SPRI") + kind + ".RC5";
        for (auto& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        std::filesystem::rename(dir / (std::string("SPRI") + kind + ".rc5"), dir / upper);
    }
    const MeetRecordFiles files = [&] {
        MeetRecordFiles f;
        f.openRecordFiles((dir / "SPRING.mt4").string());
        return f;
    }();
    EXPECT_EQ(files.numAthletes(), 2);
    EXPECT_EQ(files.athlete(1).entries, (std::vector<int>{5, 9}));
    EXPECT_EQ(files.splits(*files.entry(5), 2).times.size(), 2u);
}

} // namespace
} // namespace wavelog::import
