// How an imported swimmer is tied to a stored one: USS ID, initials with birth code, last name within
// the club, last name alone, and the three passes over several candidates.
#include "PeopleFixture.h"
#include "QueryPlan.h"
#include "db/Transaction.h"
#include "people/Swimmers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wavelog::people::test {
namespace {

// Clubs A and B exist in every case, keys 1 and 2; key 99 names no club.
constexpr db::Key A = 1, B = 2, NoClub = 99;

// One imported row as findSwimmer takes it. Birthday and sex go in through SwimmerFacts, and an
// empty or zero field gives the search nothing to match on.
struct Import {
    std::string last, first, club, initials;
    long cbirth = 0;
    std::string ussId;
    db::Date birthday = {};
    std::string sex = {};
};

// These equal the stored birthday texts "2010-03-03" and "2011-05-05" used in the cases below.
const db::Date kBorn2010{2010, 3, 3};
const db::Date kBorn2011{2011, 5, 5};

struct FindCase {
    const char* name;
    std::vector<StoredSwimmer> stored;
    Import import;
    int expectedRow; // index into stored; -1 when nothing is to be found
};

// Lets gtest name a failing case by its name instead of printing the structure's bytes.
void PrintTo(const FindCase& c, std::ostream* os) {
    *os << c.name;
}

// The cases show the order of searches: USS ID first, ignoring trailing blanks and case. Next come
// initials with birth code, with the initials trimmed and any NUL in them searching blank
// initials. Then last name within the club, untrimmed club code included, and last name alone.
// Among several candidates, pass 1 matches the first name, pass 2 the preferred name, and pass 3
// shortened prefixes, longest first and never down to three letters. A differing known birthday or
// sex stops the name steps but not the USS ID.
const std::vector<FindCase> kCases = {
    {"UssIdWinsWhateverTheName",
     {{"SMITH", "JOHN", {}, A, "120190ABCDEF"}, {"DOE", "JANE", {}, B}},
     {"DOE", "JANE", "B", "", 0, "120190ABCDEF"},
     0},
    {"UssIdWithTrailingBlanksAndSmallLetters",
     {{"SMITH", "JOHN", {}, A, "120190ABCDEF"}},
     {"JONES", "MARY", "B", "", 0, "120190abcdef   "},
     0},
    {"InitialsAndBirthCodeWithoutUssId",
     {{"DOE", "JANE", {}, B}, {"SMITH", "JOHN", {}, A, {}, "JQS", 70490}},
     {"OTHER", "NAME", "B", " JQS ", 70490, "   "},
     1},
    {"UnknownUssIdFallsBackToInitials",
     {{"SMITH", "JOHN", {}, A, "111111AAAAAA", "JQS", 70490}},
     {"OTHER", "NAME", "B", "JQS", 70490, "999999ZZZZZZ"},
     0},
    {"InitialsWithOtherBirthCodeDoNotMatch",
     {{"SMITH", "JOHN", {}, A, {}, "JQS", 70490}},
     {"OTHER", "NAME", "A", "JQS", 70491, ""},
     -1},
    {"BlankInitialsFindTheSwimmerStoredWithThem",
     {{"DOE", "JANE", {}, B}, {"SMITH", "JOHN", {}, A, {}, "", 70490}},
     {"OTHER", "NAME", "B", "  ", 70490, ""},
     1},
    {"NulInInitialsSearchesBlankInitials",
     {{"SMITH", "JOHN", {}, A, {}, "   ", 70490}},
     {"OTHER", "NAME", "B", std::string("J\0\0", 3), 70490, ""},
     0},
    {"UnknownUssIdFallsBackToNameAndClub",
     {{"SMITH", "JOHN", {}, A, "111111AAAAAA"}},
     {"SMITH", "JOHN", "A", "", 0, "999999ZZZZZZ"},
     0},
    {"SingleCandidateInTheClub",
     {{"SMITH", "JOHN", {}, B}, {"SMITH", "JOHN", {}, A}},
     {"SMITH", "JOHN", "A", "", 0, ""},
     1},
    {"TrailingBlanksAndMixedCase", {{"SMITH", "JOHN", {}, A}}, {"  Smith ", "John  ", "a", "", 0, ""}, 0},
    {"SingleCandidateWithOtherFirstNameNotTaken", {{"SMITH", "JOHN", {}, A}}, {"SMITH", "JOHNNY", "A", "", 0, ""}, -1},
    {"SingleCandidateInAnotherClubNotTaken", {{"SMITH", "JOHN", {}, B}}, {"SMITH", "JOHN", "A", "", 0, ""}, -1},
    {"ClubCodeIsLookedUpUntrimmed", {{"SMITH", "JOHN", {}, A}}, {"SMITH", "JOHN", "A ", "", 0, ""}, -1},
    {"TwoCandidatesInOtherClubs",
     {{"SMITH", "MARY", {}, B}, {"SMITH", "JOHN", {}, B}},
     {"SMITH", "JOHN", "A", "", 0, ""},
     1},
    {"SwimmerOfAnUnknownClubIsACandidateByName",
     {{"SMITH", "MARY", {}, B}, {"SMITH", "JOHN", {}, NoClub}},
     {"SMITH", "JOHN", "A", "", 0, ""},
     1},
    {"Pass1FirstName", {{"SMITH", "JONATHAN", {}, A}, {"SMITH", "JOHN", {}, A}}, {"SMITH", "john", "A", "", 0, ""}, 1},
    {"Pass1BeforePass2",
     {{"SMITH", "ROBERT", "JOHN", A}, {"SMITH", "JOHN", {}, A}},
     {"SMITH", "JOHN", "A", "", 0, ""},
     1},
    {"Pass2PreferredName",
     {{"SMITH", "JOHN", {}, A}, {"SMITH", "ELIZABETH", "BETH", A}},
     {"SMITH", "Beth", "A", "", 0, ""},
     1},
    {"Pass3ShortenedFirstName",
     {{"SMITH", "JOHN", {}, A}, {"SMITH", "JONATHAN", {}, A}},
     {"SMITH", "JONNY", "A", "", 0, ""},
     1},
    {"Pass3TriesTheLongestPrefixFirst",
     {{"SMITH", "CHRISTINE", {}, A}, {"SMITH", "CHRISTOPHER", {}, A}},
     {"SMITH", "CHRISTOPH", "A", "", 0, ""},
     1},
    {"Pass3NeedsALongerStoredName",
     {{"SMITH", "JON", {}, A}, {"SMITH", "MARY", {}, A}},
     {"SMITH", "JONA", "A", "", 0, ""},
     -1},
    {"Pass3StopsAtThreeCharacters",
     {{"SMITH", "JOHN", {}, A}, {"SMITH", "JONATHAN", {}, A}},
     {"SMITH", "JON", "A", "", 0, ""},
     -1},
    {"NoFirstNameTakesNoNamesake",
     {{"SMITH", "JOHN", {}, A}, {"SMITH", "MARY", {}, A}},
     {"SMITH", "", "A", "", 0, ""},
     -1},
    {"DoubleQuoteForApostrophe", {{"O'BRIEN", "PAT", {}, A}}, {"O\"BRIEN", "PAT", "A", "", 0, ""}, 0},
    {"NulInLastNameFindsNobody", {{"SMITH", "JOHN", {}, A}}, {std::string("SMITH\0\0", 7), "JOHN", "A", "", 0, ""}, -1},
    {"NulInClubCodeLooksOnlyAtTheLastName",
     {{"SMITH", "JOHN", {}, A}, {"SMITH", "MARY", {}, B}},
     {"SMITH", "JOHN", std::string("A\0", 2), "", 0, ""},
     0},
    {"UnknownLastName", {{"SMITH", "JOHN", {}, A}}, {"JONES", "JOHN", "A", "", 0, ""}, -1},
    // What the file says of birthday and sex keeps the name steps from tying two people together.
    {"Pass3NotTakenForAnotherBirthday",
     {{"GILL", "GILANA", {}, A, {}, {}, {}, "2010-03-03"}, {"GILL", "JOHN", {}, A}},
     {"GILL", "GILELLA", "A", "", 0, "", kBorn2011, ""},
     -1},
    {"Pass3TakenForTheSameBirthday",
     {{"GILL", "GILANA", {}, A, {}, {}, {}, "2010-03-03"}, {"GILL", "JOHN", {}, A}},
     {"GILL", "GILELLA", "A", "", 0, "", kBorn2010, "F"},
     0},
    {"Pass3TakenWhenOnlyOneSideKnowsTheBirthday",
     {{"GILL", "GILANA", {}, A}, {"GILL", "JOHN", {}, A}},
     {"GILL", "GILELLA", "A", "", 0, "", kBorn2011, "F"},
     0},
    {"Pass2NotTakenForAnotherSex",
     {{"SMITH", "JOHN", {}, A}, {"SMITH", "ELIZABETH", "BETH", A, {}, {}, {}, {}, "F"}},
     {"SMITH", "BETH", "A", "", 0, "", {}, "M"},
     -1},
    {"Pass1PassesOverTheNamesakeBornOnAnotherDay",
     {{"SMITH", "JOHN", {}, A, {}, {}, {}, "2010-03-03"}, {"SMITH", "JOHN", {}, A, {}, {}, {}, "2011-05-05"}},
     {"SMITH", "JOHN", "A", "", 0, "", kBorn2011, ""},
     1},
    {"SingleCandidateOfAnotherSexNotTaken",
     {{"SMITH", "JOHN", {}, A, {}, {}, {}, {}, "M"}},
     {"SMITH", "JOHN", "A", "", 0, "", {}, "F"},
     -1},
    {"UssIdTakenWhateverTheBirthday",
     {{"SMITH", "JOHN", {}, A, "120190ABCDEF", {}, {}, "2010-03-03", "M"}},
     {"SMITH", "JOHN", "A", "", 0, "120190ABCDEF", kBorn2011, "F"},
     0},
};

class FindSwimmerTest : public PeopleTest, public ::testing::WithParamInterface<FindCase> {};

// The clubs are added first so that their keys are 1 and 2, as the constants A and B assume; the
// asserts check that.
TEST_P(FindSwimmerTest, TiesTheImportToTheRightSwimmer) {
    const FindCase& c = GetParam();
    ASSERT_EQ(addClub("A"), A);
    ASSERT_EQ(addClub("B"), B);
    std::vector<db::Key> keys;
    for (const auto& s : c.stored)
        keys.push_back(store(s));

    // An import's look-ups keep club keys and what blank initials find: they answer as the others.
    for (const LookupScope scope : {LookupScope::Standing, LookupScope::OneImport}) {
        SCOPED_TRACE(scope == LookupScope::Standing ? "standing" : "one import");
        Swimmers swimmers(m_db, scope);
        // Asked twice, so that the second look-up of a kept scope answers from what it kept.
        for (int time = 0; time < 2; ++time) {
            // A fresh copy each time, because findSwimmer takes the initials by reference and
            // rewrites them, as the FindByUss tests show.
            std::string initials = c.import.initials;
            SwimmerFacts facts;
            facts.birthday = c.import.birthday;
            facts.sex = c.import.sex;
            // Starts true so that a miss is shown to clear the flag rather than leave it as it
            // was.
            bool found = true;
            db::RecordSet rows = swimmers.findSwimmer(c.import.last, c.import.first, c.import.club, initials,
                                                      c.import.cbirth, c.import.ussId, found, facts);
            if (c.expectedRow < 0) {
                EXPECT_FALSE(found);
                // Past the end after the passes; a single rejected candidate is left current.
                if (rows.count() > 1) {
                    EXPECT_TRUE(rows.eof());
                }
                continue;
            }
            ASSERT_TRUE(found);
            ASSERT_FALSE(rows.eof());
            EXPECT_EQ(rows.integer("SwimmerKey"), keys[static_cast<std::size_t>(c.expectedRow)]);
            // The importers read these from whichever look-up answered.
            EXPECT_TRUE(rows.hasColumn("Birthday"));
            // The club key is read from the answering rows, which shows every look-up path returns
            // ClubKey as well as Birthday.
            EXPECT_EQ(rows.integer("ClubKey"), c.stored[static_cast<std::size_t>(c.expectedRow)].clubKey);
        }
    }
}

// Each instance is named after its case, so a failure names the case.
INSTANTIATE_TEST_SUITE_P(Cases, FindSwimmerTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using FindByUssTest = PeopleTest;

// findByUSS rewrites the initials it was given. Blanks around them are trimmed. In these cases,
// initials that start with a letter followed by NULs become three blanks, while initials made only
// of NULs or only of blanks become empty.
TEST_F(FindByUssTest, HandsBackTheInitialsAsSearched) {
    Swimmers swimmers(m_db);
    struct {
        std::string in, ussId, out;
    } cases[] = {
        {" JQS ", "", "JQS"},
        {std::string("J\0\0", 3), "", "   "},
        {std::string("J\0\0", 3), "999999ZZZZZZ", "   "},
        {std::string("\0\0\0", 3), "", ""},
        {"  ", "", ""},
    };
    for (const auto& c : cases) {
        std::string initials = c.in;
        swimmers.findByUSS(initials, 70490, c.ussId);
        EXPECT_EQ(initials, c.out) << "initials of size " << c.in.size() << ", USS ID " << c.ussId;
    }
}

// With both a USS ID and initials that match different swimmers, the USS ID row answers; with no
// ID, the initials row does.
TEST_F(FindByUssTest, AnswersFromTheUssIdBeforeTheInitials) {
    const db::Key byInitials = store({"DOE", "JANE", {}, 0, {}, "JQS", 70490});
    const db::Key byId = store({"SMITH", "JOHN", {}, 0, "120190ABCDEF"});
    Swimmers swimmers(m_db);
    std::string initials = "JQS";
    auto rows = swimmers.findByUSS(initials, 70490, "120190ABCDEF");
    ASSERT_EQ(rows.count(), 1u);
    EXPECT_EQ(rows.integer("SwimmerKey"), byId);
    rows = swimmers.findByUSS(initials, 70490, "");
    ASSERT_EQ(rows.count(), 1u);
    EXPECT_EQ(rows.integer("SwimmerKey"), byInitials);
}

// findSwimmer opens no transaction of its own that outlives the call. Inside the caller's
// transaction it sees the uncommitted new swimmer. Once that transaction is destroyed without
// commit, the swimmer is gone and the same search finds nothing.
TEST_F(FindByUssTest, FindSwimmerLeavesTransactionsAsItFoundThem) {
    const db::Key club = addClub("A");
    Swimmers swimmers(m_db);
    std::string initials;
    bool found = false;
    swimmers.findSwimmer("SMITH", "JOHN", "A", initials, 0, "", found);
    EXPECT_EQ(m_db.transactionDepth(), 0);
    {
        // Inside an import: the swimmer it has just added is found, and its roll-back still undoes all.
        db::Transaction import(m_db);
        swimmers.addSwimmer("SMITH", "JOHN", club, 1);
        auto rows = swimmers.findSwimmer("SMITH", "JOHN", "A", initials, 0, "", found);
        EXPECT_TRUE(found);
        EXPECT_EQ(m_db.transactionDepth(), 1);
    }
    EXPECT_EQ(m_db.transactionDepth(), 0);
    swimmers.findSwimmer("SMITH", "JOHN", "A", initials, 0, "", found);
    EXPECT_FALSE(found);
}

class QueryPlanTest : public PeopleTest {
protected:
    // Three swimmers in club A give the searches something to find, including two Smiths so that
    // the name passes run.
    void SetUp() override {
        const db::Key a = addClub("A");
        addClub("B");
        store({"SMITH", "JOHN", {}, a});
        store({"SMITH", "JONATHAN", {}, a});
        store({"DOE", "JANE", {}, a});
    }
};

// StatementLog records each SQL statement the search runs. Each import may take at most four, and
// tableScans must report no full table scan for any of them, in either scope. The total of at
// least four shows the log caught something.
TEST_F(QueryPlanTest, FindSwimmerSearchesIndexesWithAtMostFourQueries) {
    for (const LookupScope scope : {LookupScope::Standing, LookupScope::OneImport}) {
        SCOPED_TRACE(scope == LookupScope::Standing ? "standing" : "one import");
        Swimmers swimmers(m_db, scope);
        StatementLog log(m_db);
        const Import imports[] = {
            {"SMITH", "JOHN", "A", "", 0, "120190ABCDEF"}, // USS ID, then initials, then names
            {"SMITH", "JONNY", "B", "JQS", 70490, ""},     // initials, then last name alone
            {"SMITH", "JOHN", "A", "", 0, ""},
            {"DOE", "JANE", "A", "", 0, ""}, // one candidate: its club is looked up
            {"JONES", "MARY", "A", "", 0, ""},
        };
        std::vector<std::string> all;
        for (const auto& i : imports) {
            log.clear();
            std::string initials = i.initials;
            bool found = false;
            swimmers.findSwimmer(i.last, i.first, i.club, initials, i.cbirth, i.ussId, found);
            const auto queries = log.statements();
            EXPECT_LE(queries.size(), 4u) << i.last << ", " << i.first;
            all.insert(all.end(), queries.begin(), queries.end());
        }
        EXPECT_GE(all.size(), 4u);
        for (const auto& sql : all)
            EXPECT_EQ(tableScans(m_db, sql), std::vector<std::string>{}) << sql;
    }
}

// Each of the seven listing and look-up calls runs exactly one statement, and none scans a whole
// table.
TEST_F(QueryPlanTest, ListingLookUpsSearchIndexes) {
    Swimmers swimmers(m_db);
    StatementLog log(m_db);
    swimmers.findByClub("A");
    swimmers.findKey(1);
    swimmers.findLastNames("SMITH");
    swimmers.fuzzyLastNames("SM");
    swimmers.findName("SMITH, JOHN");
    swimmers.clubs().findKey("A");
    swimmers.clubs().getName("A");
    const auto statements = log.statements();
    ASSERT_EQ(statements.size(), 7u);
    for (const auto& sql : statements)
        EXPECT_EQ(tableScans(m_db, sql), std::vector<std::string>{}) << sql;
}

} // namespace
} // namespace wavelog::people::test
