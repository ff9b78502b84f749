// The rules that turn SDIF field texts into times, courses, dates, names, USS numbers and clubs.
#include "import/SdifFields.h"

#include "import/SdifRecord.h"
#include "import/SdifRecordBuilder.h"

#include <charconv>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace wavelog::import {
namespace {

using test::Line;

TEST(SdifFields, TimeRule) {
    struct Case {
        const char* field;
        std::optional<double> time;
    };
    const Case cases[] = {
        {" 1:02.34", 102.34},
        {"   59.99", 59.99},
        {"10:05.20", 1005.20},
        {"  :30.00", 30.00},
        {"     .50", 0.50},
        {"        ", std::nullopt},
        {"     DQ", std::nullopt},
        {"    NS  ", std::nullopt},
        {"    0.00", std::nullopt},
        {"   -5.00", std::nullopt},
        {"      NT", std::nullopt},
        {"  47.40x", 47.40},
        // Only the first colon goes; what follows the leading number does not count.
        {"1:2:3.45", 12.0},
        {" 1 :02.34", 1.0},
        {"  +5.00 ", 5.0},
        {"   +.   ", std::nullopt},
        {"    .   ", std::nullopt},
        {"  -:5.00", std::nullopt},
        {"      5.", 5.0},
        {"       :", std::nullopt},
        {"  1.2.3 ", 1.2},
        {" : 59.10", 59.10},
        {"59.10:  ", 59.10},
        {"  +-5.00", std::nullopt},
        {"00:00.01", 0.01},
        {"  1:0:00", 10.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const auto t = SdifFields::parseTime(c.field);
        ASSERT_EQ(t.has_value(), c.time.has_value());
        if (t) {
            EXPECT_NEAR(*t, *c.time, 1e-9);
        }
    }
}

// Every time a file can hold, as whole-field texts with and without the colon, reads as the very
// double the decimal text gives (what a swim stores must not move by a last bit).
TEST(SdifFields, TimeIsTheNearestDoubleOfItsDecimalText) {
    for (int hundredths = 1; hundredths < 60 * 60 * 100; hundredths += 7) {
        const int minutes = hundredths / 6000;
        const int rest = hundredths % 6000;
        char packed[16];
        char colon[16];
        std::snprintf(packed, sizeof packed, "%d%02d.%02d", minutes, rest / 100, rest % 100);
        std::snprintf(colon, sizeof colon, "%2d:%02d.%02d", minutes, rest / 100, rest % 100);
        double expected = 0;
        const std::string_view text(packed);
        std::from_chars(text.data(), text.data() + text.size(), expected);
        SCOPED_TRACE(colon);
        ASSERT_EQ(SdifFields::parseTime(colon), expected);
        ASSERT_EQ(SdifFields::parseTime(packed), expected);
    }
    // Longer than any time field, and more digits than a whole number holds exactly.
    EXPECT_EQ(SdifFields::parseTime(std::string(40, ' ') + "1:02.34"), 102.34);
    EXPECT_EQ(SdifFields::parseTime("1234567890.1234567890123"), 1234567890.1234567890123);
}

TEST(SdifFields, CourseCodeRule) {
    const std::pair<char, db::Key> cases[] = {{'2', 1}, {'Y', 1}, {'y', 1}, {'3', 2}, {'L', 2}, {'1', 3},
                                              {'S', 3}, {'X', 0}, {' ', 0}, {'M', 0}, {'H', 0}};
    for (const auto& [code, key] : cases)
        EXPECT_EQ(SdifFields::courseFromCode(code), key) << code;
}

TEST(SdifFields, MeetCourseFromB1) {
    struct Case {
        const char* columns138to158;
        std::optional<db::Key> course;
    };
    const Case cases[] = {
        {"            S        ", 3}, // the letter alone
        {"    Y                ", 1}, // alone, off column 150
        {"   0        Y 000   N", 1}, // as real files keep it: altitude, letter at 150, flags
        {"4300        M 000   N", 2}, // metres
        {"            L       N", 2},
        {"            1        ", std::nullopt}, // a numeric code is not a course letter
        {"   0        X 000   N", std::nullopt},
        {"                     ", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns138to158);
        const SdifRecord b1(Line("B1").put(138, c.columns138to158).str(), 1);
        EXPECT_EQ(SdifFields::meetCourse(b1), c.course);
    }
}

TEST(SdifFields, MeetDateRule) {
    EXPECT_EQ(SdifFields::meetDate("06232026"), (db::Date{2026, 6, 23}));
    EXPECT_EQ(SdifFields::meetDate("02292024"), (db::Date{2024, 2, 29}));
    for (const char* bad : {"02302001", "13012020", "        ", "0623202X", "0623"})
        EXPECT_FALSE(SdifFields::meetDate(bad).has_value()) << bad;
}

TEST(SdifFields, NameRule) {
    struct Case {
        const char* name;
        bool dropInitial;
        const char* last;
        const char* first;
    };
    const Case cases[] = {
        {"SMITH, JOHN A", true, "SMITH", "JOHN"},
        {"SMITH, JOHN A", false, "SMITH", "JOHN A"},
        {"SMITH, MARY ANN", true, "SMITH", "MARY ANN"},
        {"SMITH , JOHN", true, "SMITH ", "JOHN"},
        {"SMITH-JONES, ANN", true, "SMITH-JONES", "ANN"},
        {"VAN DYKE,ANN", true, "VAN DYKE", "ANN"},
        {"SMITH JOHN", true, "", ""},
        {"SMITH,", true, "SMITH", ""},
        {"SMITH, J", true, "SMITH", "J"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SdifName n = SdifFields::splitName(c.name, c.dropInitial);
        EXPECT_EQ(n.last, c.last);
        EXPECT_EQ(n.first, c.first);
    }
}

TEST(SdifFields, UssNumberRule) {
    const UssNumber uss = SdifFields::ussNumber("KV0JAS070490");
    EXPECT_EQ(uss.lsc, "KV");
    EXPECT_EQ(uss.initials, "JAS");
    EXPECT_EQ(uss.birthCode, 70490);
    const UssNumber blank = SdifFields::ussNumber("            ");
    EXPECT_EQ(blank.initials, "   ");
    EXPECT_EQ(blank.birthCode, 0);
    // Hex IDs of newer files read as far as their leading digits go.
    EXPECT_EQ(SdifFields::ussNumber("251F366EF856").birthCode, 6);
    EXPECT_EQ(SdifFields::ussNumber("86222").birthCode, 0);
}

TEST(SdifFields, TeamCodeRule) {
    struct Case {
        const char* cols12to17;
        const char* col150;
        const char* lsc;
        const char* club;
    };
    const Case cases[] = {
        {"KVABCD", "E", "KV", "ABCDE"}, {"KVXY  ", " ", "KV", "XY"}, {"KVABC ", "E", "KV", "ABC E"},
        {"  ABC ", " ", "", "ABC"},     {"MA    ", " ", "MA", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cols12to17);
        const SdifRecord c1(Line("C1").put(12, c.cols12to17).put(150, c.col150).str(), 1);
        const TeamCode team = SdifFields::clubFromTeamCode(c1);
        EXPECT_EQ(team.lsc, c.lsc);
        EXPECT_EQ(team.club, c.club);
    }
}

TEST(SdifFields, RecordTextIsUtf8) {
    // Windows-1252 letters of the file (é = 0xE9) reach the program as UTF-8.
    const SdifRecord d0(Line("D0").put(12, "Ren\xE9, Jos\xE9").str(), 1);
    EXPECT_EQ(d0.text({12, 10}), "Ren\xC3\xA9, Jos\xC3\xA9");
}

} // namespace
} // namespace wavelog::import
