// The walk over the clubs, the look-ups by code and the mixed-case conversion of club texts.
#include "people/Clubs.h"

#include "PeopleFixture.h"
#include "db/DbError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wavelog::people::test {
namespace {

using ClubsTest = PeopleTest;

// Collects the club codes one walk yields, in order. At each step it checks that NextClub hands
// back the code that Initials showed as current just before, so the test proves both that reading
// the current club and advancing agree.
std::vector<std::string> walk(Clubs& clubs) {
    std::vector<std::string> seen;
    clubs.openClubs();
    while (!clubs.EndFile()) {
        const std::string current = clubs.Initials();
        EXPECT_EQ(clubs.NextClub(), current);
        seen.push_back(current);
    }
    return seen;
}

// On a table with no clubs the walk is at its end as soon as it is opened, and codes() is an empty
// list.
TEST_F(ClubsTest, EmptyTableEndsTheWalkAtOnce) {
    Clubs clubs(m_db);
    clubs.openClubs();
    EXPECT_TRUE(clubs.EndFile());
    EXPECT_TRUE(clubs.codes().empty());
}

TEST_F(ClubsTest, WalksInCodeOrderWithoutRegardToCase) {
    for (const char* code : {"BBB", "aaa", "CCC", "Abc"})
        addClub(code);
    Clubs clubs(m_db);
    // The order ignores case: "aaa" sorts before "Abc", which sorts before "BBB", although plain
    // byte order would put all capitals first.
    const std::vector<std::string> expected = {"aaa", "Abc", "BBB", "CCC"};
    EXPECT_EQ(walk(clubs), expected);
    EXPECT_EQ(clubs.codes(), expected);
    // A finished walk is closed; a new one starts from the first club again.
    EXPECT_TRUE(clubs.EndFile());
    // A second walk over the same Clubs object yields the whole list again, not an empty one.
    EXPECT_EQ(walk(clubs), expected);
}

TEST_F(ClubsTest, ReadingAfterTheWalkIsRefused) {
    addClub("AAA");
    Clubs clubs(m_db);
    clubs.openClubs();
    clubs.NextClub();
    ASSERT_TRUE(clubs.EndFile());
    // Once EndFile is true, asking for the current club's code throws DbError rather than
    // returning stale text.
    EXPECT_THROW(clubs.Initials(), db::DbError);
}

// The cases show that look-ups ignore case, accented capitals included ("été" finds "ÉTÉ"). A club
// stored without a name gives an empty name. Unknown codes give key 0 and an empty name, and "%"
// is matched as itself, not as a wildcard.
TEST_F(ClubsTest, FindsKeyAndNameByCode) {
    const db::Key bbb = addClub("BBB", "Bravo Swim Club");
    const db::Key unnamed = addClub("NON");
    const db::Key accented = addClub("ÉTÉ", "Été");
    Clubs clubs(m_db);
    struct {
        std::string code;
        db::Key key;
        std::string name;
    } cases[] = {
        {"BBB", bbb, "Bravo Swim Club"},
        {"bbb", bbb, "Bravo Swim Club"},
        {"été", accented, "Été"},
        {"NON", unnamed, ""},
        {"BBB ", 0, ""}, // blanks count: callers trim codes themselves
        {" BBB", 0, ""},
        {"XXX", 0, ""},
        {"", 0, ""},
        {"BB%", 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clubs.findKey(c.code), c.key) << '"' << c.code << '"';
        EXPECT_EQ(clubs.getName(c.code), c.name) << '"' << c.code << '"';
    }
}

// An empty code is not a "match nothing" shortcut: it finds a club only once a club whose code is
// the empty text exists.
TEST_F(ClubsTest, EmptyCodeFindsAClubOnlyWhenOneHasIt) {
    addClub("AAA");
    Clubs clubs(m_db);
    EXPECT_EQ(clubs.findKey(""), 0);
    const db::Key empty = addClub("", "No code");
    EXPECT_EQ(clubs.findKey(""), empty);
    EXPECT_EQ(clubs.getName(""), "No code");
}

// "DUP" and "dup" are one code under case-blind matching, so the lower, earlier key wins, whatever
// the case of the code asked for.
TEST_F(ClubsTest, SharedCodeGivesTheClubAddedFirst) {
    const db::Key first = addClub("DUP", "First");
    addClub("dup", "Second");
    Clubs clubs(m_db);
    EXPECT_EQ(clubs.findKey("DUP"), first);
    EXPECT_EQ(clubs.getName("Dup"), "First");
}

// Look-ups read the table each time: a club added after a failed look-up is found, and a code
// changed by plain SQL moves the match to the new code.
TEST_F(ClubsTest, SeesClubsAddedAfterAnEarlierLookUp) {
    Clubs clubs(m_db);
    EXPECT_EQ(clubs.findKey("NEW"), 0);
    const db::Key added = addClub("NEW", "Newcomers");
    EXPECT_EQ(clubs.findKey("NEW"), added);
    EXPECT_EQ(clubs.getName("NEW"), "Newcomers");
    m_db.execute("UPDATE Clubs SET ClubCode = 'OLD' WHERE ClubKey = ?1", added);
    EXPECT_EQ(clubs.findKey("NEW"), 0);
    EXPECT_EQ(clubs.findKey("OLD"), added);
}

// mixedConvert rewrites only capital-letter texts in ClubName, ClubAdd1 and ClubTown. Texts that
// already hold small letters ("Alpha SC"), digits-only texts, ClubAdd2 and ClubCoach stay as they
// were. A NULL ClubAdd1 becomes empty text, while a NULL ClubAdd2 stays NULL.
TEST_F(ClubsTest, MixedConvertRewritesNameFirstAddressLineAndTown) {
    m_db.execute("INSERT INTO Clubs (ClubCode, ClubName, ClubAdd1, ClubAdd2, ClubTown, ClubCoach) "
                 "VALUES ('AAA', 'ALPHA SWIM CLUB A', '12 MAIN STREET', 'PO BOX 7', 'NORTH SHORE', 'JOHN DOE')");
    m_db.execute("INSERT INTO Clubs (ClubCode, ClubName, ClubTown) VALUES ('BBB', 'Alpha SC', '01234')");
    Clubs clubs(m_db);
    // Run twice, so that converting already converted texts is shown to change nothing.
    for (int run = 0; run < 2; ++run) {
        clubs.mixedConvert();
        auto rows = m_db.openRecord("SELECT * FROM Clubs ORDER BY ClubKey");
        ASSERT_EQ(rows.count(), 2u);
        EXPECT_EQ(rows.text("ClubCode"), "AAA");
        EXPECT_EQ(rows.text("ClubName"), "Alpha Swim Club A");
        EXPECT_EQ(rows.text("ClubAdd1"), "12 Main Street");
        EXPECT_EQ(rows.text("ClubAdd2"), "PO BOX 7");
        EXPECT_EQ(rows.text("ClubTown"), "North Shore");
        EXPECT_EQ(rows.text("ClubCoach"), "JOHN DOE");
        rows.moveNext();
        EXPECT_EQ(rows.text("ClubName"), "Alpha SC");
        EXPECT_EQ(rows.text("ClubTown"), "01234");
        EXPECT_FALSE(rows.isNull("ClubAdd1")) << "a missing text is written back as empty text";
        EXPECT_EQ(rows.text("ClubAdd1"), "");
        EXPECT_TRUE(rows.isNull("ClubAdd2"));
    }
}

} // namespace
} // namespace wavelog::people::test
