// End-to-end runs of duplicates, merge-swimmers, merges and unmerge on a small district written by
// the test: one child stored twice, the rankings before and after the merge, and the merge taken back.
#include "db/Schema.h"
#include "db/dBase.h"
#include "support/TestSupport.h"
#include "text/TextCase.h"

#include <gtest/gtest.h>

namespace wavelog::test {
namespace {

// SetUp writes d.mdb with two clubs, two meets and three swimmers, relying on keys 1, 2 and 3 in
// the order of insertion. Swimmers 1 and 2 are the same child: the upper-case registered record
// with a USSID in BLU, and a mixed-case record in Unattached with the same birthday and Cbirth.
// 30410 is the MMDDYY code of 2010-03-04 with its leading zero dropped. Each swimmer has one 50
// Free: 1 at Spring, and 2 and 3 both at Summer.
class CliMerge : public ::testing::Test {
protected:
    void SetUp() override {
        db::dBase db;
        db.createDB((dir / "d").string());
        db::Schema::createAll(db);
        db.executeScript(
            "INSERT INTO Clubs (ClubCode, ClubName) VALUES ('BLU', 'Blue Fins'), ('UN', 'Unattached');\n"
            "INSERT INTO Meets (MeetName, MeetDate, CourseKey) VALUES ('Spring', '2022-04-01', 1), "
            "('Summer', '2022-07-01', 1);\n"
            "INSERT INTO Swimmers (Lastname, Firstname, Name, ClubKey, Sex, Birthday, Cbirth, USSID) VALUES "
            "('DUNBY', 'CALETTE', 'DUNBY, CALETTE', 1, 'F', '2010-03-04', 30410, '030410CALDUNB');\n"
            "INSERT INTO Swimmers (Lastname, Firstname, Name, ClubKey, Sex, Birthday, Cbirth, RegStatus) VALUES "
            "('Dunby', 'Calette', 'Dunby, Calette', 2, 'F', '2010-03-04', 30410, 3);\n"
            "INSERT INTO Swimmers (Lastname, Firstname, Name, ClubKey, Sex, Birthday) VALUES "
            "('ROSS', 'AMY', 'ROSS, AMY', 1, 'F', '2010-05-05');\n"
            "INSERT INTO Events (StrokeKey, Distance, CourseKey, SwimmerKey, MeetKey, ClubKey, SwimTime, "
            "SplitEventKey, Age) VALUES (1, 50, 1, 1, 1, 1, 31.5, 0, 12), (1, 50, 1, 2, 2, 2, 30.25, 0, 12), "
            "(1, 50, 1, 3, 2, 1, 33.0, 0, 12);");
    }

    // args is taken by value, so adding --db d.mdb in front leaves the caller's list alone.
    CliResult run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--db", "d.mdb"});
        return runCli(args, dir.path());
    }

    static std::size_t occurrences(const std::string& text, const std::string& word) {
        std::size_t count = 0;
        // The search starts again one place after each match, so overlapping matches are counted
        // too.
        for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
            ++count;
        return count;
    }

    std::string ranking() {
        // All three swims are 50 Free on course 1 at age 12, so each swimmer record can show up
        // here. EXPECT rather than ASSERT still returns the output when the status is wrong.
        const auto result =
            run({"rank", "--stroke", "Free", "--distance", "50", "--sex", "F", "--ages", "11-12", "--course", "YDS"});
        EXPECT_EQ(result.status, 0) << result.err;
        return result.out;
    }

    TempDir dir;
};

TEST_F(CliMerge, DuplicatesListsThePairAsTableAndCsv) {
    const auto table = run({"duplicates"});
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_NE(table.out.find("unmatched and registered"), std::string::npos) << table.out;
    // The registered record 1 is listed before 2, as the one to keep.
    EXPECT_LT(table.out.find("DUNBY, CALETTE"), table.out.find("Dunby, Calette")) << table.out; // keep first
    EXPECT_NE(table.out.find("1 pairs"), std::string::npos) << table.out;

    const auto csv = run({"duplicates", "--csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_NE(csv.out.find("Pair,Score,Reason,Role,Key,Name,Club,Birthday,Sex,USSID,Swims,SameMeet\r\n"),
              std::string::npos);
    // The CSV quotes names that hold a comma. SameMeet is no because the two records swam at
    // different meets.
    EXPECT_NE(csv.out.find(",keep,1,\"DUNBY, CALETTE\",BLU,2010-03-04,F,030410CALDUNB,1,no\r\n"), std::string::npos)
        << csv.out;
    EXPECT_NE(csv.out.find(",merge,2,\"Dunby, Calette\",UN,2010-03-04,F,,1,no\r\n"), std::string::npos) << csv.out;
}

TEST_F(CliMerge, MergeAsksThenMergesAndRankingListsTheChildOnce) {
    // Upper-casing first lets both spellings of the name be counted; before the merge there is one
    // line for each record.
    EXPECT_EQ(occurrences(text::toUpper(ranking()), "DUNBY"), 2u);

    // No terminal and no --yes: told what would move, nothing merged.
    const auto asked = run({"merge-swimmers", "1", "2"});
    // Status 3 means the user was asked and nothing changed, which is also why merges still lists
    // none.
    EXPECT_EQ(asked.status, 3) << asked.err;
    EXPECT_NE(asked.out.find("1 swim, 0 splits, 0 lead-offs, 0 relay legs"), std::string::npos) << asked.out;
    EXPECT_NE(asked.out.find("Nothing was merged"), std::string::npos) << asked.out;
    EXPECT_EQ(run({"merges"}).out, "No merges.\n");

    const auto merged = run({"merge-swimmers", "1", "2", "--yes"});
    ASSERT_EQ(merged.status, 0) << merged.err;
    EXPECT_NE(merged.out.find("unmerge 1"), std::string::npos) << merged.out;
    const std::string after = ranking();
    EXPECT_EQ(occurrences(text::toUpper(after), "DUNBY"), 1u) << after;
    // After the merge the child's best time is 30.25, which swimmer 2 swam, now counted under the
    // kept record.
    EXPECT_NE(after.find("30.25"), std::string::npos) << after;
    EXPECT_EQ(run({"duplicates"}).out, "No likely duplicate swimmers.\n");

    const auto merges = run({"merges"});
    ASSERT_EQ(merges.status, 0);
    EXPECT_NE(merges.out.find("DUNBY, CALETTE (1)"), std::string::npos) << merges.out;
    EXPECT_NE(merges.out.find("Dunby, Calette (2)"), std::string::npos) << merges.out;

    // Without --yes, unmerge also stops with 3 and the ranking still shows one line.
    EXPECT_EQ(run({"unmerge", "1"}).status, 3);
    EXPECT_EQ(occurrences(text::toUpper(ranking()), "DUNBY"), 1u);
    const auto undone = run({"unmerge", "1", "--yes"});
    ASSERT_EQ(undone.status, 0) << undone.err;
    EXPECT_EQ(occurrences(text::toUpper(ranking()), "DUNBY"), 2u);
    EXPECT_EQ(run({"merges"}).out, "No merges.\n");
}

TEST_F(CliMerge, RefusalsAndWrongKeysAreErrors) {
    struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"merge-swimmers", "1", "9", "--yes"}, "no swimmer has the key 9"},
        {{"merge-swimmers", "1", "1", "--yes"}, "merged with itself"},
        {{"unmerge", "4", "--yes"}, "no merge of key 4"},
    };
    // Each wrong key or self-merge fails with status 1 and a message naming the problem.
    for (const auto& c : cases) {
        const auto result = run(c.args);
        EXPECT_EQ(result.status, 1) << c.args[0];
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
    }
    // Both swam the 50 Free of Summer: two people, whatever the user says.
    const auto refused = run({"merge-swimmers", "3", "2", "--yes"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("not merged: both swam the 50 Free of Summer"), std::string::npos) << refused.err;
}

} // namespace
} // namespace wavelog::test
