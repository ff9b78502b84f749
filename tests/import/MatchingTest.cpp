// The matching core that the alias and unmatched-swimmer dialogs drive: the alias choice, the two
// entry forms, Assign with its preferred-name rule, and Close adding the rest as Unmatched.
#include "db/Codes.h"
#include "db/Schema.h"
#include "db/dBase.h"
#include "import/ClubAliasSession.h"
#include "import/MatchingSession.h"
#include "import/UnmatchedEntry.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace wavelog::import {
namespace {

// The session takes the unknown codes first and the known codes second; knownCodes() returns the
// known ones sorted.
TEST(ClubAliasSession, SelectIgnoreAndBegin) {
    {
        // One code selected, one left alone with the box unchecked: it reads as "none".
        ClubAliasSession s({"ABC", "XYZ"}, {"KNOWN", "AAA"});
        EXPECT_EQ(s.knownCodes(), (std::vector<std::string>{"AAA", "KNOWN"}));
        // select returns false while another unknown code (XYZ) is still waiting, so the choice is
        // not over.
        EXPECT_FALSE(s.select("ABC", "KNOWN"));
        // begin(false) leaves the remaining code without an alias; lookup then answers "none".
        s.begin(false);
        EXPECT_EQ(s.aliases().lookup("ABC"), "KNOWN");
        EXPECT_FALSE(s.aliases().contains("XYZ"));
        EXPECT_EQ(s.aliases().lookup("XYZ"), "none");
    }
    {
        // The box checked maps every code still listed to UN; two selects keep two replacements.
        ClubAliasSession s({"A1", "A2", "A3"}, {"K1", "K2"});
        s.select("A1", "K1");
        s.select("A2", "K2");
        // begin(true) maps only the codes still listed to UN; the two selected codes keep the
        // replacements they were given.
        s.begin(true);
        EXPECT_EQ(s.aliases().lookup("A1"), "K1");
        EXPECT_EQ(s.aliases().lookup("A2"), "K2");
        EXPECT_EQ(s.aliases().lookup("A3"), "UN");
    }
    {
        // Ignoring every listed code ends the choice by itself.
        ClubAliasSession s({"A1", "A2", "A3"}, {});
        // ignore returns true once it empties the list.
        EXPECT_TRUE(s.ignore({"A1", "A2", "A3"}));
        EXPECT_TRUE(s.finished());
        EXPECT_TRUE(s.unknownCodes().empty());
        for (const char* code : {"A1", "A2", "A3"})
            EXPECT_EQ(s.aliases().lookup(code), "none");
        // After the end nothing changes any more.
        s.begin(true);
        EXPECT_EQ(s.aliases().lookup("A1"), "none");
    }
}

// Entries as the imports make them: fields from the file, shown as text, read by their fields.
UnmatchedEntry sdif(const char* name, const char* club = "ABC") {
    // The club is a separate field that defaults to ABC in both helpers.
    return UnmatchedEntry::sdif(name, club);
}
// Meet-file entries carry an athlete number; SDIF entries use 0.
UnmatchedEntry meetFile(long number, const char* first, const char* last, const char* club = "ABC") {
    return UnmatchedEntry::meetFile(number, first, last, club);
}

// For each entry: the shown text, the parts read back from that text (clicked, without a club),
// the parts used when listing the club and when adding at Close, and whether the entry names its
// own club.
TEST(UnmatchedEntry, ShownAsTextAndReadByItsFields) {
    struct Case {
        UnmatchedEntry entry;
        const char* shown;
        EntryParts clicked, forClub, forClose;
        bool namesItsClub;
    };
    const Case cases[] = {
        {sdif("SMITH, JOHN A"),
         "SMITH, JOHN A - ABC",
         {0, "JOHN A", "SMITH", ""},
         {0, "JOHN A", "SMITH", "ABC"},
         {0, "JOHN", "SMITH", "ABC"},
         false},
        {sdif("SMITH-JONES, ANN"),
         "SMITH-JONES, ANN - ABC",
         {0, "ANN", "SMITH-JONES", ""},
         {0, "ANN", "SMITH-JONES", "ABC"},
         {0, "ANN", "SMITH-JONES", "ABC"},
         false},
        // A dash in the first name is no club separator: the club is a field of its own.
        {sdif("LEE, ANN-MARIE", "XY-Z"),
         "LEE, ANN-MARIE - XY-Z",
         {0, "ANN-MARIE", "LEE", ""},
         {0, "ANN-MARIE", "LEE", "XY-Z"},
         {0, "ANN-MARIE", "LEE", "XY-Z"},
         false},
        {sdif("VAN DYKE, ANN"),
         "VAN DYKE, ANN - ABC",
         {0, "ANN", "VAN DYKE", ""},
         {0, "ANN", "VAN DYKE", "ABC"},
         {0, "ANN", "VAN DYKE", "ABC"},
         false},
        {sdif("ABC, ABC"),
         "ABC, ABC - ABC",
         {0, "ABC", "ABC", ""},
         {0, "ABC", "ABC", "ABC"},
         {0, "ABC", "ABC", "ABC"},
         true},
        {meetFile(7, "ANN", "SMITH-JONES"),
         " 7 ANN SMITH-JONES - ABC",
         {7, "ANN", "SMITH-JONES", ""},
         {7, "ANN", "SMITH-JONES", "ABC"},
         {7, "ANN", "SMITH-JONES", "ABC"},
         false},
        {meetFile(12, "JOHN", "VAN DYKE"),
         " 12 JOHN VAN DYKE - ABC",
         {12, "JOHN", "DYKE", ""},
         {12, "JOHN", "VAN DYKE", "ABC"},
         {12, "JOHN", "VAN DYKE", "ABC"},
         false},
        // A two-word first name stays whole: read back from the text it became a two-word last name.
        {meetFile(5, "MARY ANN", "SMITH"),
         " 5 MARY ANN SMITH - ABC",
         {5, "MARY ANN", "SMITH", ""},
         {5, "MARY ANN", "SMITH", "ABC"},
         {5, "MARY ANN", "SMITH", "ABC"},
         false},
        {meetFile(3, "ABC", "RELAY"),
         " 3 ABC RELAY - ABC",
         {3, "ABC", "RELAY", ""},
         {3, "ABC", "RELAY", "ABC"},
         {3, "ABC", "RELAY", "ABC"},
         true},
    };
    // Compares all four parts; clicked is checked field by field above because its club is not
    // compared.
    const auto same = [](const EntryParts& a, const EntryParts& b) {
        EXPECT_EQ(a.athleteNumber, b.athleteNumber);
        EXPECT_EQ(a.first, b.first);
        EXPECT_EQ(a.last, b.last);
        EXPECT_EQ(a.club, b.club);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(c.entry.text(), c.shown);
        // clicked reads the text, so "JOHN VAN DYKE" yields last name DYKE, while forClub and
        // forClose keep the stored "VAN DYKE".
        const EntryParts clicked = c.entry.clicked();
        EXPECT_EQ(clicked.athleteNumber, c.clicked.athleteNumber);
        EXPECT_EQ(clicked.first, c.clicked.first);
        EXPECT_EQ(clicked.last, c.clicked.last);
        same(c.entry.forClub(), c.forClub);
        // forClose drops a trailing middle initial from SDIF first names: "JOHN A" is added at
        // Close as JOHN.
        same(c.entry.forClose(), c.forClose);
        EXPECT_EQ(c.entry.namesItsClub(), c.namesItsClub);
    }
    // Same name with another club, or same name with another athlete number, is a different
    // swimmer.
    EXPECT_TRUE(sdif("SMITH, JOHN A").sameSwimmerAs(sdif("SMITH, JOHN A")));
    EXPECT_FALSE(sdif("SMITH, JOHN A").sameSwimmerAs(sdif("SMITH, JOHN A", "XYZ")));
    EXPECT_FALSE(meetFile(1, "ANN", "LEE").sameSwimmerAs(meetFile(2, "ANN", "LEE")));
}

// Each test gets its own database in a temporary directory, with the full schema and the single
// club ABC.
class MatchingSessionTest : public ::testing::Test {
protected:
    MatchingSessionTest() {
        db.createDB((dir / "m").string());
        db::Schema::createAll(db);
        db.execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES ('ABC', 'Abc Swim')");
        abc = db.lastInsertKey();
    }
    // Name is stored as "LAST, FIRST"; Nickname may be NULL via std::nullopt.
    db::Key swimmer(const char* last, const char* first, std::optional<std::string> nick, db::Key club) {
        db.execute("INSERT INTO Swimmers (Lastname, Firstname, Nickname, Name, ClubKey) VALUES (?1, ?2, ?3, ?4, ?5)",
                   last, first, nick, std::string(last) + ", " + first, club);
        return db.lastInsertKey();
    }
    std::string text(const char* sql, db::Key key) { return db::asText(db.scalar(sql, key)); }

    wavelog::test::TempDir dir;
    db::dBase db;
    db::Key abc = 0;
};

// forSdif hands every matched pair, assigned or added, to the callback in one list when the
// session closes.
TEST_F(MatchingSessionTest, SdifAssignAndClose) {
    const db::Key beth = swimmer("SMITH", "ELIZABETH", "BETH", abc);
    const db::Key john = swimmer("SMITH", "JOHN", std::nullopt, abc);
    std::vector<MatchedPair> handedBack;
    int calls = 0;
    auto session = MatchingSession::forSdif(
        db, {sdif("SMITH, Jack A"), sdif("SMITH, Liz"), sdif("JONES, ANN B"), sdif("ABC, ABC")},
        [&](const std::vector<MatchedPair>& list) {
            handedBack = list;
            ++calls;
        });
    // Clicking the first entry lists the stored swimmers with its last name, both SMITHs, shown as
    // "LAST, FIRST CLUB".
    session.click(0);
    ASSERT_EQ(session.candidates().size(), 2u);
    EXPECT_EQ(session.candidates()[0].line, "SMITH, ELIZABETH ABC");
    EXPECT_EQ(session.assignQuestion(0, john), "Store events for SMITH, Jack A - ABC\ras JOHN SMITH");
    // A successful assign takes the entry out of the list, so index 0 now refers to "SMITH, Liz".
    ASSERT_TRUE(session.assign(0, john));
    // Without a preferred name the swimmer takes the entry's first name, upper-cased; BETH stays.
    EXPECT_EQ(text("SELECT Nickname FROM Swimmers WHERE SwimmerKey = ?1", john), "JACK A");
    ASSERT_TRUE(session.assign(0, beth));
    EXPECT_EQ(text("SELECT Nickname FROM Swimmers WHERE SwimmerKey = ?1", beth), "BETH");
    // An unknown key returns false and the entry stays, leaving JONES and ABC.
    EXPECT_FALSE(session.assign(0, 9999)); // no such swimmer
    EXPECT_EQ(session.entries().size(), 2u);

    // Close adds JONES as an Unmatched swimmer of the entry's club and returns 1.
    EXPECT_EQ(session.close(), 1);
    EXPECT_EQ(session.passedOver(), 1); // club code equal to the first name: a team, not a swimmer
    EXPECT_EQ(calls, 1);
    // The assigned pairs come first in the order they were assigned, then the swimmer added at
    // Close.
    ASSERT_EQ(handedBack.size(), 3u);
    const auto pair = [](const MatchedPair& p) { return std::make_pair(p.swimmerKey, p.entry.text()); };
    EXPECT_EQ(pair(handedBack[0]), std::make_pair(john, std::string("SMITH, Jack A - ABC")));
    EXPECT_EQ(pair(handedBack[1]), std::make_pair(beth, std::string("SMITH, Liz - ABC")));
    const db::RecordSet added = db.openRecord("SELECT * FROM Swimmers WHERE Lastname = 'JONES'");
    ASSERT_EQ(added.count(), 1u);
    EXPECT_EQ(added.text("Firstname"), "ANN");
    EXPECT_EQ(added.integer("ClubKey"), abc);
    EXPECT_EQ(added.integer("RegStatus"), db::RegStatus::Unmatched);
    EXPECT_EQ(pair(handedBack[2]),
              std::make_pair(static_cast<db::Key>(added.integer("SwimmerKey")), std::string("JONES, ANN B - ABC")));
    EXPECT_EQ(session.close(), 0); // once only
    EXPECT_EQ(calls, 1);
}

// forMeetFile calls the callback once per pair as it is matched; its boolean decides whether the
// entry leaves the list.
TEST_F(MatchingSessionTest, MeetFileCloseAndRefusedAssign) {
    const db::Key ann = swimmer("SMITH", "ANN", std::nullopt, abc);
    std::vector<std::pair<db::Key, long>> stored;
    bool accept = false;
    auto session = MatchingSession::forMeetFile(
        db, {meetFile(7, "ANN", "SMITH-JONES"), meetFile(3, "ABC", "RELAY"), meetFile(9, "ANN", "SMITH")},
        [&](const MatchedPair& pair) {
            stored.emplace_back(pair.swimmerKey, pair.entry.athleteNumber);
            return accept;
        });
    EXPECT_FALSE(session.assign(2, ann)); // the import refused (different sex): the entry stays
    EXPECT_EQ(session.entries().size(), 3u);
    accept = true;
    EXPECT_TRUE(session.assign(2, ann));
    EXPECT_EQ(session.close(), 1);
    // Three calls: the refused attempt, the accepted one for athlete 9, then athlete 7 added at
    // Close; the RELAY entry is passed over.
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[1], std::make_pair(ann, 9L));
    EXPECT_EQ(stored[2].second, 7);
    EXPECT_EQ(text("SELECT Lastname FROM Swimmers WHERE SwimmerKey = ?1", stored[2].first), "SMITH-JONES");
}

// All three club swimmers are listed. For NOLAN the selection lands on index 2, TURNER, the first
// last name sorting at or after N; ZUCKER has none, so nothing is selected.
TEST_F(MatchingSessionTest, ShowClubSelectsByLastNameLetter) {
    swimmer("ADAMS", "AL", std::nullopt, abc);
    swimmer("MILLER", "MO", std::nullopt, abc);
    swimmer("TURNER", "TI", std::nullopt, abc);
    auto session = MatchingSession::forSdif(db, {sdif("NOLAN, NED"), sdif("ZUCKER, ZED")}, {});
    EXPECT_EQ(session.showClub(0), std::optional<std::size_t>(2));
    EXPECT_EQ(session.candidates().size(), 3u);
    EXPECT_EQ(session.showClub(1), std::nullopt);
    // partial filters the listed swimmers by the start of the last name.
    session.partial("MIL");
    ASSERT_EQ(session.candidates().size(), 1u);
    EXPECT_EQ(session.candidates()[0].line, "MILLER, MO ABC");
}

} // namespace
} // namespace wavelog::import
