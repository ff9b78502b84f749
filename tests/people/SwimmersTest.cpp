// Adding swimmers, the listing look-ups and the mixed-case conversion of the swimmers table.
#include "people/Swimmers.h"

#include "PeopleFixture.h"
#include "text/TextCase.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wavelog::people::test {
namespace {

using SwimmersTest = PeopleTest;

// Reads the named column of every row, from the first to the end, as text.
std::vector<std::string> column(db::RecordSet rows, const char* name) {
    std::vector<std::string> values;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        values.push_back(rows.text(name));
    return values;
}

// In the cases only spaces are trimmed, so a leading tab stays. A field whose first character
// after leading blanks is NUL comes back empty, while NULs after the first letters are kept.
TEST(TrimItTest, TrimsBlanksAndEmptiesNulFilledFields) {
    struct {
        std::string in, out;
    } cases[] = {
        {"  SMITH  ", "SMITH"},
        {"", ""},
        {"    ", ""},
        {std::string("\0\0\0", 3), ""},
        {std::string("  \0ABC ", 7), ""},
        {std::string("AB\0\0", 4), std::string("AB\0\0", 4)},
        {"MARY ANN ", "MARY ANN"},
        {"\tX", "\tX"},
    };
    // The message gives the byte count because the text itself may hold NULs.
    for (const auto& c : cases)
        EXPECT_EQ(Swimmers::TrimIt(c.in), c.out) << "text of " << c.in.size() << " bytes";
}

// The cases show addSwimmer storing capitals, Lastname cut to 20 characters and Firstname to 15,
// and Name built as "LAST, FIRST" from the uncut last name, then cut to 30. For 26 letters and 20:
// 26 + 2 + 2 = 30 leaves "AB" of the first name. Blanks in the names are not trimmed.
TEST_F(SwimmersTest, AddSwimmerStoresCapitalsCutToTheColumns) {
    const db::Key club = addClub("AAA");
    Swimmers swimmers(m_db);
    struct {
        std::string last, first, lastname, firstname, name;
    } cases[] = {
        {"o'brien", "pat", "O'BRIEN", "PAT", "O'BRIEN, PAT"},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNO",
         "ABCDEFGHIJKLMNOPQRST, ABCDEFGH"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNO",
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ, AB"},
        // Accented letters take two bytes each but count as one character.
        {"éééééééééééééééééééééé", "josé", "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ", "JOSÉ", "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ, JOSÉ"},
        {" SMITH ", "JOHN", " SMITH ", "JOHN", " SMITH , JOHN"},
    };
    db::Key previous = 0;
    for (const auto& c : cases) {
        // The keys must rise with each insert; RegStatus 3 is stored as passed.
        const db::Key key = swimmers.addSwimmer(c.last, c.first, club, 3);
        EXPECT_GT(key, previous);
        previous = key;
        auto row = m_db.openRecord("SELECT * FROM Swimmers WHERE SwimmerKey = ?1", key);
        ASSERT_EQ(row.count(), 1u);
        EXPECT_EQ(row.text("Lastname"), c.lastname);
        EXPECT_EQ(row.text("Firstname"), c.firstname);
        EXPECT_EQ(row.text("Name"), c.name);
        // charCount counts characters, so 22 two-byte É letters in Name count as 22.
        EXPECT_LE(text::charCount(row.text("Name")), 30u);
        EXPECT_EQ(row.integer("RegStatus"), 3);
        EXPECT_EQ(row.integer("ClubKey"), club);
        EXPECT_EQ(row.integer("Active"), 1);
        EXPECT_TRUE(row.isNull("USSID"));
    }
}

// Fixture with names holding % and _ to test that LIKE wildcards are taken literally, a lower-case
// Smith with a nickname, and an orphan whose club key 99 has no Clubs row. store's fields are
// last, first, nickname, club.
class LookUpTest : public PeopleTest {
protected:
    void SetUp() override {
        a = addClub("AAA");
        b = addClub("BBB");
        smithJohnB = store({"SMITH", "JOHN", {}, b});
        smithAnnA = store({"Smith", "ANN", "ANNIE", a});
        smythe = store({"SMYTHE", "ZOE", {}, a});
        store({"O%NEIL", "AL", {}, a});
        store({"ONEIL", "BO", {}, a});
        store({"O_BRIEN", "CY", {}, a});
        store({"OXBRIEN", "DI", {}, a});
        store({"JOSÉ", "ED", {}, a});
        orphan = store({"SMITH", "OLD", {}, 99});
    }
    db::Key a = 0, b = 0, smithJohnB = 0, smithAnnA = 0, smythe = 0, orphan = 0;
};

TEST_F(LookUpTest, LastNameLookUps) {
    Swimmers swimmers(m_db);
    // By last name alone every club counts, even one not in the table; in key order.
    auto rows = swimmers.findByLastname(" smith ");
    EXPECT_EQ(
        column(rows, "SwimmerKey"),
        (std::vector<std::string>{std::to_string(smithJohnB), std::to_string(smithAnnA), std::to_string(orphan)}));
    EXPECT_TRUE(rows.hasColumn("Nickname"));

    // Both the name and the club code are trimmed and matched without regard to case.
    rows = swimmers.findByLastnameAndClub("Smith  ", " aaa ");
    ASSERT_EQ(rows.count(), 1u);
    EXPECT_EQ(rows.integer("SwimmerKey"), smithAnnA);
    EXPECT_EQ(rows.text("Nickname"), "ANNIE");
    EXPECT_EQ(rows.text("ClubCode"), "AAA");

    // Joined with the clubs, ordered by first name: the swimmer of an unknown club is not listed.
    EXPECT_EQ(column(swimmers.findLastNames("SMITH"), "Firstname"), (std::vector<std::string>{"ANN", "JOHN"}));
    EXPECT_TRUE(swimmers.findLastNames(" SMITH").empty());
}

// fuzzyLastNames matches the start of the last name without regard to case, also for É, and takes
// % and _ as plain characters. The expected order compares names in capitals, so OXBRIEN comes
// before O_BRIEN. The orphan never appears, since its club is unknown.
TEST_F(LookUpTest, FuzzyLastNamesTakeTheBeginningLiterally) {
    Swimmers swimmers(m_db);
    struct {
        std::string beginning;
        std::vector<std::string> lastnames;
    } cases[] = {
        {"sm", {"SMITH", "Smith", "SMYTHE"}},
        {"O%", {"O%NEIL"}},
        {"o_", {"O_BRIEN"}},
        {"O", {"O%NEIL", "ONEIL", "OXBRIEN", "O_BRIEN"}},
        {"jos", {"JOSÉ"}},
        {"josé", {"JOSÉ"}},
        {"SMITHS", {}},
        {"%", {}},
    };
    for (const auto& c : cases) {
        auto rows = swimmers.fuzzyLastNames(c.beginning);
        EXPECT_EQ(column(rows, "Lastname"), c.lastnames) << c.beginning;
    }
    // Nine rows were stored; the orphan is the one left out.
    EXPECT_EQ(swimmers.fuzzyLastNames("").count(), 8u) << "every swimmer of a known club";
}

TEST_F(LookUpTest, ClubKeyAndNameLookUps) {
    Swimmers swimmers(m_db);
    // Ordered by last name compared in capitals, so Smith comes before SMYTHE.
    auto rows = swimmers.findByClub("aaa");
    EXPECT_EQ(column(rows, "Lastname"),
              (std::vector<std::string>{"JOSÉ", "O%NEIL", "ONEIL", "OXBRIEN", "O_BRIEN", "Smith", "SMYTHE"}));
    EXPECT_TRUE(rows.hasColumn("Name"));
    EXPECT_TRUE(swimmers.findByClub("CCC").empty());

    rows = swimmers.findKey(smithJohnB);
    ASSERT_EQ(rows.count(), 1u);
    EXPECT_EQ(rows.text("ClubCode"), "BBB");
    EXPECT_EQ(rows.text("Name"), "SMITH, JOHN");
    // findKey joins the club, so a row whose club is missing is not found.
    EXPECT_TRUE(swimmers.findKey(orphan).empty());

    rows = swimmers.findName("smith, ann");
    ASSERT_EQ(rows.count(), 1u);
    EXPECT_EQ(rows.integer("SwimmerKey"), smithAnnA);
    // findName matches the whole Name without regard to case, and only in the "LAST, FIRST" form
    // with its blank.
    EXPECT_TRUE(swimmers.findName("SMITH,ANN").empty());
}

// listOfClub leaves out the row whose Name equals the club's full name, case aside, and orders by
// last name, then first name; findByClub still counts that row.
TEST_F(SwimmersTest, AClubsListOrdersFirstNamesWithinALastNameAndLeavesOutItsRelayTeams) {
    const db::Key club = addClub("LEX", "Lexington Swim Team");
    store({"SMITH", "ZOE", {}, club});
    store({"SMITH", "ANN", {}, club});
    store({"ADAMS", "MIA", {}, club});
    // The row an import adds for the club's relay team: the club's name (case aside, as after a
    // conversion of the club names) as its Name.
    m_db.execute("INSERT INTO Swimmers (Lastname, Firstname, Name, ClubKey) VALUES (?1, ?2, ?3, ?4)", "Lexington",
                 "Swim Team", "LEXINGTON SWIM TEAM", club);
    auto rows = Swimmers(m_db).listOfClub("lex");
    std::vector<std::string> names;
    for (; !rows.eof(); rows.moveNext())
        names.push_back(rows.text("Lastname") + ", " + rows.text("Firstname"));
    EXPECT_EQ(names, (std::vector<std::string>{"ADAMS, MIA", "SMITH, ANN", "SMITH, ZOE"}));
    EXPECT_EQ(Swimmers(m_db).findByClub("LEX").count(), 4u) << "the matching still sees the team row";
}

// The expected results show makeMixedCase leaving Name, State and USSID untouched, writing NULL
// Nickname, Middle, Address and Town back as empty text while a NULL State stays NULL, and leaving
// text already in mixed case or made of digits as it was. The second run checks that converting
// again changes nothing.
TEST_F(SwimmersTest, MakeMixedCaseRewritesNamesButNotTheFullName) {
    const db::Key club = addClub("AAA");
    m_db.execute(
        "INSERT INTO Swimmers (Name, Lastname, Firstname, Nickname, Middle, Address, Town, State, USSID, ClubKey) "
        "VALUES ('MCDONALD, MARY ANN LOU', 'MCDONALD', 'MARY ANN LOU', 'MOLLY', 'Q', '12 MAIN STREET', "
        "'NORTH SHORE', 'NY', '120190ABCDEF', ?1)",
        club);
    m_db.execute("INSERT INTO Swimmers (Name, Lastname, Firstname) VALUES ('VAN DYKE, JOSÉ', 'VAN DYKE', 'JOSÉ')");
    m_db.execute("INSERT INTO Swimmers (Name, Lastname, Firstname, Town) VALUES ('x', 'McDonald', 'Ann', '01234')");
    Swimmers swimmers(m_db);
    for (int run = 0; run < 2; ++run) {
        swimmers.makeMixedCase();
        auto rows = m_db.openRecord("SELECT * FROM Swimmers ORDER BY SwimmerKey");
        ASSERT_EQ(rows.count(), 3u);
        EXPECT_EQ(rows.text("Lastname"), "McDonald");
        EXPECT_EQ(rows.text("Firstname"), "Mary Ann lou");
        EXPECT_EQ(rows.text("Nickname"), "Molly");
        EXPECT_EQ(rows.text("Middle"), "Q");
        EXPECT_EQ(rows.text("Address"), "12 Main street");
        EXPECT_EQ(rows.text("Town"), "North Shore");
        EXPECT_EQ(rows.text("Name"), "MCDONALD, MARY ANN LOU");
        EXPECT_EQ(rows.text("State"), "NY");
        EXPECT_EQ(rows.text("USSID"), "120190ABCDEF");
        rows.moveNext();
        EXPECT_EQ(rows.text("Lastname"), "Van dyke");
        EXPECT_EQ(rows.text("Firstname"), "José");
        EXPECT_EQ(rows.text("Name"), "VAN DYKE, JOSÉ");
        for (const char* missing : {"Nickname", "Middle", "Address", "Town"}) {
            EXPECT_FALSE(rows.isNull(missing)) << missing << " is written back as empty text";
            EXPECT_EQ(rows.text(missing), "") << missing;
        }
        EXPECT_TRUE(rows.isNull("State"));
        rows.moveNext();
        EXPECT_EQ(rows.text("Lastname"), "McDonald");
        EXPECT_EQ(rows.text("Firstname"), "Ann");
        EXPECT_EQ(rows.text("Town"), "01234");
    }
}

} // namespace
} // namespace wavelog::people::test
