// The clubs as the team dialog reads and stores them, with the refusals that keep codes unique.
#include "people/ClubDetails.h"

#include "PeopleFixture.h"
#include "QueryPlan.h"
#include "people/RefusedValue.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wavelog::people::test {
namespace {

// Two clubs are added, BBB and then AAA, so code order and key order disagree; only BBB gets a
// name.
class ClubDetailsTest : public PeopleTest {
protected:
    void SetUp() override {
        bbb = addClub("BBB", std::string("Bluegrass"));
        aaa = addClub("AAA");
    }

    // Codes in the order ClubDetails::all returns them.
    std::vector<std::string> codes() {
        std::vector<std::string> all;
        for (const auto& c : ClubDetails::all(m_db))
            all.push_back(c.clubCode);
        return all;
    }

    db::Key bbb = 0, aaa = 0;
};

// all orders clubs by code, not by key. byKey gives an empty result for a key with no club and an
// empty text for a column never set.
TEST_F(ClubDetailsTest, ReadsEveryClubByCodeAndOneByKey) {
    EXPECT_EQ(codes(), (std::vector<std::string>{"AAA", "BBB"}));
    const auto club = ClubDetails::byKey(m_db, bbb);
    ASSERT_TRUE(club);
    EXPECT_EQ(club->clubName, "Bluegrass");
    EXPECT_EQ(club->clubCoach, "");
    EXPECT_FALSE(ClubDetails::byKey(m_db, 99));
}

// store inserts when the key is 0 and returns the new key. When the key exists it updates in place
// and returns the same key. The empty name stays NULL in the table.
TEST_F(ClubDetailsTest, AddsAClubThenChangesItUnderItsKey) {
    ClubDetail club;
    club.clubCode = "QQQ";
    club.clubCoach = "Pat";
    club.clubKey = ClubDetails::store(m_db, club);
    EXPECT_GT(club.clubKey, aaa);
    club.clubCoach = "Lee";
    club.clubEmail = "lee@example.org";
    EXPECT_EQ(ClubDetails::store(m_db, club), club.clubKey);

    EXPECT_EQ(codes(), (std::vector<std::string>{"AAA", "BBB", "QQQ"}));
    EXPECT_EQ(ClubDetails::byKey(m_db, club.clubKey), club);
    EXPECT_TRUE(db::isNull(m_db.scalar("SELECT ClubName FROM Clubs WHERE ClubKey = ?1", club.clubKey)));
}

// Each row must throw RefusedValue naming the column at fault and leave every club as before. The
// rows are a code of blanks, a taken code in another case, an existing club changed to a taken
// code, a seven-character code and a 31-character name.
TEST_F(ClubDetailsTest, RefusesAnEmptyCodeATakenCodeAndTooLongTextsStoringNothing) {
    struct Case {
        db::Key key;
        std::string code;
        std::string name;
        std::string column;
    };
    const std::vector<Case> cases = {
        {0, "  ", "", "ClubCode"},
        {0, "bbb", "", "ClubCode"},
        {aaa, "BBB", "", "ClubCode"},
        {0, "ABCDEFG", "", "ClubCode"},
        {aaa, "AAA", std::string(31, 'N'), "ClubName"},
    };
    const auto before = ClubDetails::all(m_db);
    for (const auto& c : cases) {
        ClubDetail club;
        club.clubKey = c.key;
        club.clubCode = c.code;
        club.clubName = c.name;
        club.clubCoach = "Changed";
        try {
            ClubDetails::store(m_db, club);
            ADD_FAILURE() << "'" << c.code << "' was taken";
        } catch (const RefusedValue& refused) {
            EXPECT_EQ(refused.column(), c.column) << c.code;
        }
        EXPECT_EQ(ClubDetails::all(m_db), before) << c.code;
    }
}

// Two clubs hold AAA through a direct insert. Storing one of them with its code unchanged is
// accepted, so a club whose code already clashes can still be edited.
TEST_F(ClubDetailsTest, ClubsThatAlreadyShareACodeCanStillBeCorrected) {
    const db::Key second = addClub("AAA");
    ClubDetail club = *ClubDetails::byKey(m_db, second);
    club.clubCoach = "Sam";
    EXPECT_NO_THROW(ClubDetails::store(m_db, club));
    EXPECT_EQ(ClubDetails::byKey(m_db, second)->clubCoach, "Sam");
}

// Every statement run by the store and the read is recorded, at least three. None may scan a table
// in its query plan, so the code check must use an index.
TEST_F(ClubDetailsTest, TheCodeCheckSearchesTheCodeIndex) {
    StatementLog log(m_db);
    ClubDetail club;
    club.clubKey = aaa;
    club.clubCode = "ZZZ";
    ClubDetails::store(m_db, club);
    ClubDetails::byKey(m_db, aaa);
    const auto statements = log.statements();
    ASSERT_GE(statements.size(), 3u);
    for (const auto& sql : statements)
        EXPECT_EQ(tableScans(m_db, sql), std::vector<std::string>{}) << sql;
}

} // namespace
} // namespace wavelog::people::test
