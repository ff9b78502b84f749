// The swimmers of a club as the swimmer dialog reads and stores them, and the swimmer search.
#include "people/SwimmerDetails.h"

#include "PeopleFixture.h"
#include "QueryPlan.h"
#include "people/RefusedValue.h"
#include "people/SwimmerSearch.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wavelog::people::test {
namespace {

// Sets up two clubs: ABC holds SMITH and ADAMS, and XYZ holds SMYTHE. Only SMITH has every
// optional column filled. His birthday, sex, town and middle name come from a separate UPDATE
// after store.
class SwimmerDetailsTest : public PeopleTest {
protected:
    void SetUp() override {
        abc = addClub("ABC");
        xyz = addClub("XYZ");
        smith =
            store({"SMITH", "JOHN", std::string("JACK"), abc, std::string("120190ABCDEF"), std::string("JQS"), 70490});
        m_db.execute("UPDATE Swimmers SET Birthday = '1990-07-04', Sex = 'M', Town = 'Lexington', Middle = 'Q' "
                     "WHERE SwimmerKey = ?1",
                     smith);
        adams = store({"ADAMS", "ANN", {}, abc});
        store({"SMYTHE", "BEA", {}, xyz});
    }

    // Reads SMITH back through ofClub, so tests see him as the dialog does. If he is missing, the
    // failure is recorded and an empty detail is returned, so the test continues and fails on its
    // own checks.
    SwimmerDetail smithRow() {
        for (const auto& s : SwimmerDetails::ofClub(m_db, "ABC"))
            if (s.swimmerKey == smith)
                return s;
        ADD_FAILURE() << "SMITH is gone";
        return {};
    }

    static std::vector<std::string> lastnames(const std::vector<SwimmerDetail>& rows) {
        std::vector<std::string> names;
        for (const auto& r : rows)
            names.push_back(r.lastname);
        return names;
    }

    db::Key abc = 0, xyz = 0, smith = 0, adams = 0;
};

// The lower-case "abc" still finds club ABC, and its rows come sorted by last name. The stored
// birthday "1990-07-04" reads as month-day-year, the integer Cbirth reads as "70490", and NULL
// reads as "".
TEST_F(SwimmerDetailsTest, ReadsTheClubsSwimmersByLastNameWithEveryColumnAsText) {
    const auto rows = SwimmerDetails::ofClub(m_db, "abc");
    EXPECT_EQ(lastnames(rows), (std::vector<std::string>{"ADAMS", "SMITH"}));
    const SwimmerDetail& s = rows[1];
    EXPECT_EQ(s.clubCode, "ABC");
    EXPECT_EQ(s.clubKey, abc);
    EXPECT_EQ(s.nickname, "JACK");
    EXPECT_EQ(s.birthday, "07-04-1990");
    EXPECT_EQ(s.cbirth, "70490");
    EXPECT_EQ(s.ussid, "120190ABCDEF");
    EXPECT_EQ(s.initials, "JQS");
    EXPECT_EQ(s.middle, "Q");
    // Missing values read as empty text.
    EXPECT_EQ(rows[0].birthday, "");
    EXPECT_EQ(rows[0].cbirth, "");
    EXPECT_TRUE(SwimmerDetails::ofClub(m_db, "NONE").empty());
}

// "7/5/1990" is read as month 7, day 5 and stored as "1990-07-05". The padded code " 70590 " is
// trimmed before it is stored. The empty town becomes NULL. Name is rebuilt from the stored last
// name and the new first name. store returns the swimmer's key.
TEST_F(SwimmerDetailsTest, StoresAnEditedSwimmerAsTyped) {
    SwimmerDetail s = smithRow();
    s.firstname = "Johnny";
    s.birthday = "7/5/1990";
    s.town = "";
    s.cbirth = " 70590 ";
    EXPECT_EQ(SwimmerDetails::store(m_db, s), smith);

    const SwimmerDetail stored = smithRow();
    EXPECT_EQ(stored.firstname, "Johnny");
    EXPECT_EQ(stored.birthday, "07-05-1990");
    EXPECT_EQ(stored.cbirth, "70590");
    EXPECT_TRUE(db::isNull(m_db.scalar("SELECT Town FROM Swimmers WHERE SwimmerKey = ?1", smith)));
    EXPECT_EQ(db::asText(m_db.scalar("SELECT Birthday FROM Swimmers WHERE SwimmerKey = ?1", smith)), "1990-07-05");
    // The look-up name follows the two names; what the dialog does not show stays as it was.
    EXPECT_EQ(db::asText(m_db.scalar("SELECT Name FROM Swimmers WHERE SwimmerKey = ?1", smith)), "SMITH, Johnny");
    EXPECT_EQ(stored.initials, "JQS");

    // A birthday changed with the birth code left as stored: the code follows the birthday.
    s = stored;
    // The code "70590" matches what is stored, so it is derived from the new birthday as
    // month×10000 + day×100 + two-digit year: 8×10000 + 6×100 + 90 gives 80690.
    s.birthday = "08-06-1990";
    SwimmerDetails::store(m_db, s);
    EXPECT_EQ(smithRow().cbirth, "80690");
}

// A fresh detail is stored as a new row with RegStatus and Active set to 1. Its code is 3×10000 +
// 1×100 + 12 = 30112, and the empty initials become NULL.
TEST_F(SwimmerDetailsTest, AddsANewSwimmerToTheChosenClubWithTheDefaults) {
    SwimmerDetail s;
    s.clubKey = xyz;
    s.lastname = "Doe";
    s.firstname = "Jane";
    s.birthday = "2012-03-01";
    const db::Key key = SwimmerDetails::store(m_db, s);
    EXPECT_GT(key, adams);

    auto row = m_db.openRecord("SELECT * FROM Swimmers WHERE SwimmerKey = ?1", key);
    ASSERT_FALSE(row.eof());
    EXPECT_EQ(row.text("Lastname"), "Doe");
    EXPECT_EQ(row.integer("ClubKey"), xyz);
    EXPECT_EQ(row.integer("RegStatus"), 1);
    EXPECT_EQ(row.integer("Active"), 1);
    EXPECT_EQ(row.text("Name"), "Doe, Jane");
    EXPECT_EQ(row.integer("Cbirth"), 30112); // from the birthday, as no code was typed
    EXPECT_TRUE(row.isNull("Initials"));
    EXPECT_EQ(lastnames(SwimmerDetails::ofClub(m_db, "XYZ")), (std::vector<std::string>{"Doe", "SMYTHE"}));
}

// Each case pairs a bad value with a good change to the town. store must throw RefusedValue naming
// the bad column, and the club's rows must read exactly as before, so nothing is written. The bad
// values include an impossible date and a Cbirth that is not all digits or is too large.
TEST_F(SwimmerDetailsTest, RefusesWhatTheColumnsCannotHoldAndStoresNothing) {
    struct Case {
        std::string column;
        std::function<void(SwimmerDetail&)> edit;
    };
    const std::vector<Case> cases = {
        {"Firstname", [](SwimmerDetail& s) { s.firstname = "ABCDEFGHIJKLMNOP"; }}, // 16 of 15
        {"Lastname", [](SwimmerDetail& s) { s.lastname = std::string(21, 'X'); }},
        {"Sex", [](SwimmerDetail& s) { s.sex = "MF"; }},
        {"State", [](SwimmerDetail& s) { s.state = "KYY"; }},
        {"USSID", [](SwimmerDetail& s) { s.ussid = std::string(17, '1'); }},
        {"Birthday", [](SwimmerDetail& s) { s.birthday = "02-30-2010"; }},
        {"Birthday", [](SwimmerDetail& s) { s.birthday = "soon"; }},
        {"Cbirth", [](SwimmerDetail& s) { s.cbirth = "7x490"; }},
        {"Cbirth", [](SwimmerDetail& s) { s.cbirth = "99999999999"; }},
    };
    const auto before = SwimmerDetails::ofClub(m_db, "ABC");
    for (const auto& c : cases) {
        SwimmerDetail s = smithRow();
        s.town = "Changed"; // a good change beside the bad one is not stored either
        c.edit(s);
        try {
            SwimmerDetails::store(m_db, s);
            ADD_FAILURE() << c.column << " was taken";
        } catch (const RefusedValue& refused) {
            EXPECT_EQ(refused.column(), c.column);
        }
        EXPECT_EQ(SwimmerDetails::ofClub(m_db, "ABC"), before) << c.column;
    }

    // Letters beyond ASCII count as one character each: 15 of them fit.
    SwimmerDetail s = smithRow();
    // These fifteen É take thirty bytes in UTF-8, but they count as fifteen characters, so the
    // name fits the 15-character limit.
    s.firstname = "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ";
    EXPECT_NO_THROW(SwimmerDetails::store(m_db, s));

    SwimmerDetail orphan;
    orphan.lastname = "NOBODY";
    // Club 999 does not exist, so this swimmer is refused and the count stays at the three rows
    // from SetUp.
    orphan.clubKey = 999;
    EXPECT_THROW(SwimmerDetails::store(m_db, orphan), RefusedValue);
    EXPECT_EQ(db::asInt(m_db.scalar("SELECT COUNT(*) FROM Swimmers")), 3);
}

// The search is a prefix match that ignores letter case across all clubs. "%" is matched
// literally, a trailing blank is kept, and an empty text matches every swimmer.
TEST_F(SwimmerDetailsTest, SearchFindsLastNamesBeginningWithTheTextInAnyClub) {
    std::vector<std::string> lines;
    for (const auto& f : SwimmerSearch::byLastName(m_db, "sm"))
        lines.push_back(f.lastname + ", " + f.firstname + " - " + f.clubCode);
    EXPECT_EQ(lines, (std::vector<std::string>{"SMITH, JOHN - ABC", "SMYTHE, BEA - XYZ"}));
    EXPECT_TRUE(SwimmerSearch::byLastName(m_db, "S%").empty()) << "no wildcards";
    EXPECT_TRUE(SwimmerSearch::byLastName(m_db, "SM ").empty()) << "taken as given";
    EXPECT_EQ(SwimmerSearch::byLastName(m_db, "").size(), 3u);
}

// The log keeps only SELECT statements, so each call must run exactly one query. No step in either
// query's plan may be a SCAN.
TEST_F(SwimmerDetailsTest, ReadingAClubAndSearchingUseIndexes) {
    StatementLog log(m_db);
    SwimmerDetails::ofClub(m_db, "ABC");
    SwimmerSearch::byLastName(m_db, "SM");
    const auto statements = log.statements();
    ASSERT_EQ(statements.size(), 2u);
    for (const auto& sql : statements)
        EXPECT_EQ(tableScans(m_db, sql), std::vector<std::string>{}) << sql;
}

} // namespace
} // namespace wavelog::people::test
