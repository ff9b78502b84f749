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

TEST(ClubAliasSession, SelectIgnoreAndBegin) {
    {
        // One code selected, one left alone with the box unchecked: it reads as "none".
        ClubAliasSession s({"ABC", "XYZ"}, {"KNOWN", "AAA"});
        EXPECT_EQ(s.knownCodes(), (std::vector<std::string>{"AAA", "KNOWN"}));
        EXPECT_FALSE(s.select("ABC", "KNOWN"));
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
        s.begin(true);
        EXPECT_EQ(s.aliases().lookup("A1"), "K1");
        EXPECT_EQ(s.aliases().lookup("A2"), "K2");
        EXPECT_EQ(s.aliases().lookup("A3"), "UN");
    }
    {
        // Ignoring every listed code ends the choice by itself.
        ClubAliasSession s({"A1", "A2", "A3"}, {});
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

TEST(UnmatchedEntry, ReadingTheTwoForms) {
    using M = MatchMode;
    struct Case {
        const char* entry;
        M mode;
        EntryParts clicked, forClub, forClose;
    };
    const Case cases[] = {
        {"SMITH, JOHN A - ABC",
         M::Sdif,
         {0, "JOHN A", "SMITH", ""},
         {0, "JOHN A", "SMITH,", "ABC"},
         {0, "JOHN", "SMITH", "ABC"}},
        {"SMITH-JONES, ANN - ABC",
         M::Sdif,
         {0, "ANN", "SMITH-JONES", ""},
         {0, "ANN", "SMITH-JONES,", "ABC"},
         {0, "ANN", "SMITH-JONES", "ABC"}},
        {"VAN DYKE, ANN - ABC",
         M::Sdif,
         {0, "ANN", "VAN DYKE", ""},
         {0, "DYKE, ANN", "VAN", "ABC"},
         {0, "ANN", "VAN DYKE", "ABC"}},
        {" 7 ANN SMITH-JONES - ABC",
         M::MeetFile,
         {7, "ANN", "SMITH-JONES", ""},
         {7, "ANN", "SMITH-JONES", "ABC"},
         {7, "ANN", "SMITH-JONES", "ABC"}},
        {" 12 JOHN VAN DYKE - ABC",
         M::MeetFile,
         {12, "JOHN", "DYKE", ""},
         {12, "JOHN", "VAN DYKE", "ABC"},
         {12, "JOHN", "VAN DYKE", "ABC"}},
    };
    const auto same = [](const EntryParts& a, const EntryParts& b) {
        EXPECT_EQ(a.athleteNumber, b.athleteNumber);
        EXPECT_EQ(a.first, b.first);
        EXPECT_EQ(a.last, b.last);
        EXPECT_EQ(a.club, b.club);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const EntryParts clicked = UnmatchedEntry::readClicked(c.entry, c.mode);
        EXPECT_EQ(clicked.athleteNumber, c.clicked.athleteNumber);
        EXPECT_EQ(clicked.first, c.clicked.first);
        EXPECT_EQ(clicked.last, c.clicked.last);
        same(UnmatchedEntry::readForClub(c.entry, c.mode), c.forClub);
        same(UnmatchedEntry::readForClose(c.entry, c.mode), c.forClose);
    }
    EXPECT_EQ(UnmatchedEntry::meetFileEntry(12, "JOHN", "SMITH", "ABC"), " 12 JOHN SMITH - ABC");
    EXPECT_EQ(UnmatchedEntry::sdifEntry("SMITH, JOHN A", "ABC"), "SMITH, JOHN A - ABC");
}

class MatchingSessionTest : public ::testing::Test {
protected:
    MatchingSessionTest() {
        db.createDB((dir / "m").string());
        db::Schema::createAll(db);
        db.execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES ('ABC', 'Abc Swim')");
        abc = db.lastInsertKey();
    }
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

TEST_F(MatchingSessionTest, SdifAssignAndClose) {
    const db::Key beth = swimmer("SMITH", "ELIZABETH", "BETH", abc);
    const db::Key john = swimmer("SMITH", "JOHN", std::nullopt, abc);
    std::vector<std::string> handedBack;
    int calls = 0;
    auto session = MatchingSession::forSdif(
        db, {"SMITH, Jack A - ABC", "SMITH, Liz - ABC", "JONES, ANN B - ABC", "ABC, ABC - ABC"},
        [&](const std::vector<std::string>& list) {
            handedBack = list;
            ++calls;
        });
    session.click(0);
    ASSERT_EQ(session.candidates().size(), 2u);
    EXPECT_EQ(session.candidates()[0].line, "SMITH, ELIZABETH ABC");
    EXPECT_EQ(session.assignQuestion(0, john), "Store events for SMITH, Jack A - ABC\ras JOHN SMITH");
    ASSERT_TRUE(session.assign(0, john));
    // Without a preferred name the swimmer takes the entry's first name, upper-cased; BETH stays.
    EXPECT_EQ(text("SELECT Nickname FROM Swimmers WHERE SwimmerKey = ?1", john), "JACK A");
    ASSERT_TRUE(session.assign(0, beth));
    EXPECT_EQ(text("SELECT Nickname FROM Swimmers WHERE SwimmerKey = ?1", beth), "BETH");
    EXPECT_FALSE(session.assign(0, 9999)); // no such swimmer
    EXPECT_EQ(session.entries().size(), 2u);

    EXPECT_EQ(session.close(), 1);
    EXPECT_EQ(session.passedOver(), 1); // club code equal to the first name: a team, not a swimmer
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(handedBack.size(), 3u);
    EXPECT_EQ(handedBack[0], " " + std::to_string(john) + " - SMITH, Jack A - ABC");
    EXPECT_EQ(handedBack[1], " " + std::to_string(beth) + " - SMITH, Liz - ABC");
    const db::RecordSet added = db.openRecord("SELECT * FROM Swimmers WHERE Lastname = 'JONES'");
    ASSERT_EQ(added.count(), 1u);
    EXPECT_EQ(added.text("Firstname"), "ANN");
    EXPECT_EQ(added.integer("ClubKey"), abc);
    EXPECT_EQ(added.integer("RegStatus"), db::RegStatus::Unmatched);
    EXPECT_EQ(handedBack[2], " " + std::to_string(added.integer("SwimmerKey")) + " - JONES, ANN B - ABC");
    EXPECT_EQ(session.close(), 0); // once only
    EXPECT_EQ(calls, 1);
}

TEST_F(MatchingSessionTest, MeetFileCloseAndRefusedAssign) {
    const db::Key ann = swimmer("SMITH", "ANN", std::nullopt, abc);
    std::vector<std::pair<db::Key, long>> stored;
    bool accept = false;
    auto session = MatchingSession::forMeetFile(
        db, {" 7 ANN SMITH-JONES - ABC", " 3 ABC RELAY - ABC", " 9 ANN SMITH - ABC"}, [&](db::Key key, long athlete) {
            stored.emplace_back(key, athlete);
            return accept;
        });
    EXPECT_FALSE(session.assign(2, ann)); // the import refused (different sex): the entry stays
    EXPECT_EQ(session.entries().size(), 3u);
    accept = true;
    EXPECT_TRUE(session.assign(2, ann));
    EXPECT_EQ(session.close(), 1);
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[1], std::make_pair(ann, 9L));
    EXPECT_EQ(stored[2].second, 7);
    EXPECT_EQ(text("SELECT Lastname FROM Swimmers WHERE SwimmerKey = ?1", stored[2].first), "SMITH-JONES");
}

TEST_F(MatchingSessionTest, ShowClubSelectsByLastNameLetter) {
    swimmer("ADAMS", "AL", std::nullopt, abc);
    swimmer("MILLER", "MO", std::nullopt, abc);
    swimmer("TURNER", "TI", std::nullopt, abc);
    auto session = MatchingSession::forSdif(db, {"NOLAN, NED - ABC", "ZUCKER, ZED - ABC"}, {});
    EXPECT_EQ(session.showClub(0), std::optional<std::size_t>(2));
    EXPECT_EQ(session.candidates().size(), 3u);
    EXPECT_EQ(session.showClub(1), std::nullopt);
    session.partial("MIL");
    ASSERT_EQ(session.candidates().size(), 1u);
    EXPECT_EQ(session.candidates()[0].line, "MILLER, MO ABC");
}

} // namespace
} // namespace wavelog::import
