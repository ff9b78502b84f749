/*
 * Tests TimeStandards look-ups. After setFile, setSex, setAge and setCourseKey,
 * getTimeStandard(time, stroke, distance) returns the name of the first class whose standard the
 * time meets, and getClassKey reports the key. The fixture file gives girls 10-12 in 100 stroke 1
 * the classes AAA 60.00, AA 62.00 and A 64.00. It also adds two stroke 2 rows and one row for
 * stroke 8, which is missing from the file's Strokes table.
 */
#include "reports/TimeStandards.h"

#include "reports/StandardsFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace wavelog::reports::test {
namespace {

using wavelog::test::TempDir;
using wavelog::test::writeFile;

class TimeStandardsTest : public ::testing::Test {
protected:
    TimeStandardsTest() {
        db::dBase file;
        m_path = makeStandardsFile(file, (m_dir / "Times2001").string());
        addClass(file, 1, "AAA");
        addClass(file, 2, "AA");
        addClass(file, 3, "A");
        // Class keys 1, 2 and 3 get 60.00, 62.00 and 64.00, from fastest to slowest.
        for (const auto& [key, time] : {std::pair{1, 60.00}, {2, 62.00}, {3, 64.00}})
            addStandard(file, {10, 12, "F", 100, time, key, 1, 1});
        addStandard(file, {10, 12, "F", 100, 106.00, 1, 2, 1}); // 100 back: 1:06.00
        addStandard(file, {10, 12, "F", 100, 59.99, 2, 2, 1});  // listed after class 1 by key order anyway
        addStandard(file, {10, 12, "F", 100, 30.00, 1, 8, 1});  // stroke 8 is not in the file's Strokes
        m_standards.setFile(m_path);
        m_standards.setSex("F");
        m_standards.setAge(11);
        m_standards.setCourseKey(1);
    }

    // The key is read right after the look-up, so it reflects only this call.
    std::pair<std::string, int> lookUp(double time, int stroke = 1, int distance = 100) {
        std::string name = m_standards.getTimeStandard(time, stroke, distance);
        return {name, m_standards.getClassKey()};
    }

    TempDir m_dir;
    std::string m_path;
    TimeStandards m_standards;
};

TEST_F(TimeStandardsTest, FirstClassWhoseStandardTheSwimMeets) {
    using Result = std::pair<std::string, int>;
    EXPECT_EQ(lookUp(59.00), Result("AAA", 1));
    EXPECT_EQ(lookUp(61.50), Result("AA", 2));
    EXPECT_EQ(lookUp(62.00), Result("AA", 2));
    // Slower than every class gives an empty name and key 4, one past the last class key 3.
    EXPECT_EQ(lookUp(64.01), Result("", 4));
    // 20000 gives key 4, as a slow time would, while 0 and 10000 give key 0.
    EXPECT_EQ(lookUp(20000), Result("", 4)); // DQ compares as a time
    EXPECT_EQ(lookUp(0), Result("", 0));
    EXPECT_EQ(lookUp(10000), Result("", 0));
    // A swim stored as a 32-bit float meets a standard of the same hundredths.
    EXPECT_EQ(lookUp(static_cast<float>(64.00f)), Result("A", 3));
    // 1:05.32 is slower than 59.99 and faster than 1:06.00.
    EXPECT_EQ(lookUp(105.32, 2), Result("AAA", 1));
    // Class 1 is tried first by key, and 59.99 meets its 106.00, so AAA wins even though class 2's
    // standard is faster.
    EXPECT_EQ(lookUp(59.99, 2), Result("AAA", 1));
}

TEST_F(TimeStandardsTest, NoStandardGivesKeyZero) {
    using Result = std::pair<std::string, int>;
    EXPECT_EQ(lookUp(10.00, 8), Result("", 0)); // stroke missing from the file's Strokes table
    // No row has distance 200.
    EXPECT_EQ(lookUp(61.00, 1, 200), Result("", 0));
    m_standards.setAge(13);
    // Age 13 is outside the 10-12 range.
    EXPECT_EQ(lookUp(61.00), Result("", 0));
    m_standards.setAge(12);
    m_standards.setSex("M");
    // No row for sex M.
    EXPECT_EQ(lookUp(61.00), Result("", 0));
    // A key from an earlier look-up does not linger.
    m_standards.setSex("F");
    EXPECT_EQ(lookUp(61.00), Result("AA", 2));
    EXPECT_EQ(lookUp(0), Result("", 0));
}

TEST_F(TimeStandardsTest, FilesThatAreNoStandardsAreRefused) {
    TimeStandards other;
    EXPECT_THROW(other.setFile((m_dir / "missing.mdb").string()), std::runtime_error);
    writeFile(m_dir / "text.mdb", "not a database at all, just some words in a file\r\n");
    EXPECT_THROW(other.setFile((m_dir / "text.mdb").string()), std::runtime_error);
    db::dBase partial;
    partial.createDB((m_dir / "partial").string());
    partial.executeScript("CREATE TABLE Times (MinAge INTEGER)");
    // The partial file is closed before TimeStandards opens it.
    partial.CloseDB();
    try {
        // It has a Times table but no TimeClass, and the error must name the file.
        other.setFile((m_dir / "partial.mdb").string());
        FAIL() << "a file without TimeClass was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("partial.mdb"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace wavelog::reports::test
