/*
 * Tests that Statistics counts each swim in a results database under the class key its time earns
 * from a time standards file, and that it writes those counts to a text file. The fixture builds a
 * fresh results database holding one meet at course 1. Its helpers add swimmers and 100-distance
 * stroke 1 swims, and build a standards file for each test. `run` then points the shared
 * TimeStandards at that file before counting.
 */
#include "reports/Statistics.h"

#include "db/Schema.h"
#include "reports/StandardsFile.h"
#include "reports/TimeStandards.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace wavelog::reports::test {
namespace {

using wavelog::test::readFile;
using wavelog::test::TempDir;

class StatisticsTest : public ::testing::Test {
protected:
    StatisticsTest() {
        // The schema needs the open database, and the meet row must exist before `swim` can refer
        // to `m_meet`.
        m_db.createDB((m_dir / "results").string());
        db::Schema::createAll(m_db);
        m_db.execute("INSERT INTO Meets (MeetName, MeetDate, CourseKey) VALUES ('Spring', '2001-05-05', 1)");
        m_meet = m_db.lastInsertKey();
    }
    // A nullopt birthday is bound as NULL, the case the first test reads as "no birthday".
    db::Key swimmer(const std::string& sex, std::optional<std::string> birthday) {
        m_db.execute("INSERT INTO Swimmers (Lastname, Firstname, Sex, Birthday) VALUES ('X', 'Y', ?1, ?2)", sex,
                     birthday);
        return m_db.lastInsertKey();
    }
    // Every swim is stroke 1, distance 100, course 1, so only standards rows with those values can
    // match it.
    void swim(db::Key swimmerKey, double time) {
        m_db.execute("INSERT INTO Events (StrokeKey, Distance, CourseKey, SwimmerKey, MeetKey, SwimTime) "
                     "VALUES (1, 100, 1, ?1, ?2, ?3)",
                     swimmerKey, m_meet, time);
    }
    // Each row gets a class named "C" plus its key, so every row passed in needs its own classKey,
    // the primary key of TimeClass.
    std::string standardsFile(const std::vector<StandardRow>& rows) {
        db::dBase file;
        const std::string path = makeStandardsFile(file, (m_dir / "Times2001").string());
        for (const auto& row : rows) {
            addClass(file, row.classKey, "C" + std::to_string(row.classKey));
            addStandard(file, row);
        }
        return path;
    }
    Statistics::Counts run(const std::string& file) {
        m_standards.setFile(file);
        Statistics statistics(m_db, m_standards);
        return statistics.count();
    }

    TempDir m_dir;
    db::dBase m_db;
    db::Key m_meet = 0;
    TimeStandards m_standards;
};

TEST_F(StatisticsTest, CountsSwimsPerClassAndWritesTheFile) {
    // 1990-06-01 to the meet on 2001-05-05 is 11 calendar years, but the June birthday has not
    // come yet, so the age is 10.
    const auto girl = swimmer("F", "1990-06-01"); // two-digit-year age 10 on the meet date
    swim(girl, 59.00);
    swim(girl, 61.00);
    swim(girl, 0);                               // no time: not counted
    const auto boy = swimmer("M", std::nullopt); // no birthday: looked up at age 0
    swim(boy, 59.00);
    swim(swimmer("m", "1990-06-01"), 59.00); // lower-case sex: not counted
    const auto file = standardsFile({{10, 12, "F", 100, 60.00, 1, 1, 1}, {0, 0, "M", 100, 70.00, 2, 1, 1}});

    const auto counts = run(file);
    EXPECT_EQ(counts.at(1), 1);
    // Trace: the girl's 61.00 fails class 1's 60.00 and lands on key 2; the boy's 59.00 meets
    // class 2's 70.00, also key 2, making 2.
    EXPECT_EQ(counts.at(2), 2); // the girl's 61.00 is slower than class 1 (key 1 + 1); the boy's meets class 2
    // Neither the zero-time swim nor the lower-case "m" swimmer falls back to key 0; they are left
    // out entirely.
    EXPECT_EQ(counts.at(0), 0);

    const std::string out = Statistics::fileFor(file);
    EXPECT_EQ(out, (m_dir / "Times2001.txt").string());
    Statistics::write(out, counts);
    std::string expected;
    // Each of keys 0 to 20 takes one line: " key " padded to 14 characters, then " count " and
    // CRLF. For key 1 that gives " 1 " plus 11 spaces, then " 1 \r\n".
    for (int key = 0; key <= 20; ++key) {
        const long n = key == 1 ? 1 : key == 2 ? 2 : 0;
        std::string line = " " + std::to_string(key) + " ";
        line.resize(14, ' ');
        expected += line + " " + std::to_string(n) + " \r\n";
    }
    EXPECT_EQ(readFile(out), expected);
    EXPECT_EQ(readFile(out).substr(0, 19), " 0             0 \r\n"); // the counter's sign blank in column 15
}

TEST_F(StatisticsTest, NoStandardCountsEverySwimUnderKeyZero) {
    const auto girl = swimmer("F", "1990-06-01");
    swim(girl, 59.00);
    swim(girl, 75.00);
    const auto counts = run(standardsFile({{30, 40, "F", 100, 60.00, 1, 1, 1}}));
    EXPECT_EQ(counts.at(0), 2);
    EXPECT_EQ(counts.at(1), 0);
    // The counts always hold keys 0 to 20, even when most of them are zero.
    EXPECT_EQ(counts.size(), 21u);
}

TEST_F(StatisticsTest, ClassesAboveTwentyAreKeptInTheFile) {
    swim(swimmer("F", "1990-06-01"), 80.00);
    // 80.00 is slower than the only standard (class 22), so it counts under 22 + 1 = 23, past the
    // default range.
    const auto counts = run(standardsFile({{10, 12, "F", 100, 60.00, 22, 1, 1}})); // slower: key 23
    EXPECT_EQ(counts.at(23), 1);
    Statistics::write((m_dir / "out.txt").string(), counts);
    const std::string text = readFile(m_dir / "out.txt");
    // The file grows to one line per key from 0 through 23.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 24);
    EXPECT_NE(text.find(" 23            1 \r\n"), std::string::npos) << text;
}

} // namespace
} // namespace wavelog::reports::test
