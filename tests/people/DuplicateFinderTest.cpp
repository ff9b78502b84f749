// The duplicate list on a district with planted duplicates of each kind and with look-alikes that
// are two people (twins, namesakes of another sex or birthday, two swimmers of one meet).
#include "people/DuplicateFinder.h"

#include "PeopleFixture.h"
#include "db/DbError.h"
#include "people/NicknamePairs.h"
#include "people/NotDuplicates.h"

#include <gtest/gtest.h>
#include <map>

namespace wavelog::people::test {
namespace {

// Every swimmer defaults to club BLU. UN is the club of unmatched rows, and the one meet gives the
// swims below a meet key of 1.
class DuplicateFinderTest : public PeopleTest {
protected:
    DuplicateFinderTest() {
        blu = addClub("BLU");
        un = addClub("UN");
        m_db.execute("INSERT INTO Meets (MeetName, MeetDate, CourseKey) VALUES ('Spring', '2020-04-01', 1)");
    }

    // Stores a swimmer and then sets RegStatus by plain SQL, since the store call takes no status.
    // An empty birthday is stored as no birthday. The tests use status 3 with club UN for an
    // unmatched row.
    db::Key add(const std::string& last, const std::string& first, const std::string& birthday,
                const std::string& sex = "F", db::Key club = 0, std::optional<std::string> ussId = {}, int status = 1) {
        const db::Key key = store({.last = last,
                                   .first = first,
                                   .clubKey = club ? club : blu,
                                   .ussId = ussId,
                                   .birthday = birthday.empty() ? std::nullopt : std::optional(birthday),
                                   .sex = sex});
        m_db.execute("UPDATE Swimmers SET RegStatus = ?1 WHERE SwimmerKey = ?2", status, key);
        return key;
    }

    // Every swim goes into meet 1 with the same stroke, course, club and time; only the distance
    // varies, so two swimmers given swims here share a meet.
    void swim(db::Key swimmer, int distance) {
        m_db.execute("INSERT INTO Events (StrokeKey, Distance, CourseKey, SwimmerKey, MeetKey, ClubKey, SwimTime, "
                     "SplitEventKey) VALUES (1, ?1, 1, ?2, 1, 1, 30.5, 0)",
                     distance, swimmer);
    }

    db::Key blu = 0;
    db::Key un = 0;
};

TEST_F(DuplicateFinderTest, FindsThePlantedPairsAndNoLookAlike) {
    std::map<std::pair<db::Key, db::Key>, DuplicateReason> planted;
    // The row to keep is stored first.
    const auto plant = [&](auto keep, auto other, DuplicateReason reason) {
        const db::Key keepKey = keep();
        planted[{keepKey, other()}] = reason;
    };
    // The same USS ID pairs two rows even though the names differ and the second row has no
    // birthday or sex.
    plant([&] { return add("SMITH", "JOHN", "2010-01-01", "M", 0, "120190JOHSMIT"); },
          [&] { return add("SMYTHE", "JON", "", "", 0, "120190JOHSMIT"); }, DuplicateReason::SameUssId);
    plant([&] { return add("DUNBY", "CALETTE", "2010-03-04"); },
          [&] { return add("Dunby", "Calette", "2010-03-04", "F", un, {}, 3); },
          DuplicateReason::UnmatchedAndRegistered);
    plant([&] { return add("ROSS", "ELIZABETH", "2011-01-02"); }, [&] { return add("ROSS", "BETH", "2011-01-02"); },
          DuplicateReason::NicknamePair);
    plant([&] { return add("KLEIN", "ALEXANDRIA", "2012-02-03"); },
          [&] { return add("KLEIN", "ALEXA", "2012-02-03", ""); }, DuplicateReason::FirstNameBeginning);
    plant([&] { return add("PARK", "MINA", "2009-05-07"); }, [&] { return add("PARK", "MINA", "2009-07-05"); },
          DuplicateReason::BirthdaySwapped);
    plant([&] { return add("ORTIZ", "LUIS", "2008-11-21", "M"); },
          [&] { return add("ORTIZ", "LUIS", "2008-11-27", "M"); }, DuplicateReason::BirthdayOneDigit);
    // The shorter USS ID is the longer one with its last letters cut off. That reason is expected
    // even though the first names and birthdays also differ slightly.
    plant([&] { return add("WEBB", "ANN", "2007-06-06", "F", 0, "120190ABCDEF"); },
          [&] { return add("WEBB", "ANNE", "2007-06-16", "F", 0, "120190ABCD"); },
          DuplicateReason::UssIdWithoutLastLetters);
    plant([&] { return add("SAME", "ONE", "2006-01-01"); }, [&] { return add("SAME", "ONE", "2006-01-01"); },
          DuplicateReason::SameNamesAndBirthday);

    // Two people each: twins, namesakes of another sex, of another birthday, a cut ID that is only
    // a birthday, two swimmers of one meet, a pair the user said are two, rows without names.
    add("TWIN", "AMY", "2010-10-10");
    add("TWIN", "BETH", "2010-10-10");
    add("LEE", "JORDAN", "2009-09-09", "M");
    add("LEE", "JORDAN", "2009-09-09", "F");
    add("BROWN", "SAM", "2005-01-01");
    add("BROWN", "SAM", "2012-06-30");
    add("CUT", "ONE", "2004-04-04", "F", 0, "040404");
    add("CUT", "TWO", "2004-05-05", "F", 0, "040404ABC");
    const db::Key gray1 = add("GRAY", "ANNA", "2011-11-11");
    const db::Key gray2 = add("GRAY", "ANNA", "2011-11-11");
    swim(gray1, 50);
    swim(gray2, 100);
    // Both HILL rows are marked as two people before the search, so their pair must not be listed.
    NotDuplicates::mark(m_db, add("HILL", "TOM", "2003-03-03", "M"), add("HILL", "TOM", "2003-03-03", "M"));
    add("", "", "2003-03-03");
    add("", "", "2003-03-03");

    // By default pairs whose swimmers both swam in one meet are left out, so every pair found has
    // sameMeet false. The list is ordered by score, highest first.
    const auto pairs = DuplicateFinder(m_db).find();
    std::map<std::pair<db::Key, db::Key>, DuplicateReason> got;
    for (const auto& pair : pairs) {
        got[{pair.keep.key, pair.other.key}] = pair.reason;
        EXPECT_FALSE(pair.sameMeet);
    }
    EXPECT_EQ(got, planted);
    for (std::size_t i = 1; i < pairs.size(); ++i)
        EXPECT_GE(pairs[i - 1].score, pairs[i].score);

    // With the pairs of one meet, the Grays come, flagged as two people.
    const auto all = DuplicateFinder(m_db).find(true);
    ASSERT_EQ(all.size(), planted.size() + 1);
    const auto gray = std::find_if(all.begin(), all.end(), [](const auto& p) { return p.sameMeet; });
    ASSERT_NE(gray, all.end());
    EXPECT_EQ(gray->keep.lastname, "GRAY");
    EXPECT_EQ(gray->keep.swims + gray->other.swims, 2);
}

// The registered row is suggested as the one to keep even though it was stored second and the
// unmatched row has all the swims. The details of each side are filled from the joined club and
// event data.
TEST_F(DuplicateFinderTest, SuggestsKeepingTheRegisteredRowAndShowsItsDetails) {
    const db::Key unmatched = add("Dunby", "Calette", "2010-03-04", "F", un, {}, 3);
    const db::Key registered = add("DUNBY", "CALETTE", "2010-03-04", "F", 0, "030410CALDUNB");
    swim(unmatched, 50);
    swim(unmatched, 100);
    const auto pairs = DuplicateFinder(m_db).find();
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].keep.key, registered);
    EXPECT_EQ(pairs[0].keep.clubCode, "BLU");
    EXPECT_EQ(pairs[0].keep.ussId, "030410CALDUNB");
    EXPECT_EQ(pairs[0].other.key, unmatched);
    EXPECT_EQ(pairs[0].other.clubCode, "UN");
    EXPECT_EQ(pairs[0].other.birthday, "2010-03-04");
    EXPECT_EQ(pairs[0].other.swims, 2);
    EXPECT_FALSE(describe(pairs[0].reason).empty());

    NotDuplicates::mark(m_db, unmatched, registered);
    // Marking the same two people in the other order adds no second NotDuplicate row, and marking
    // against a key with no swimmer throws DbError.
    NotDuplicates::mark(m_db, registered, unmatched); // kept once
    EXPECT_TRUE(DuplicateFinder(m_db).find().empty());
    EXPECT_EQ(db::asInt(m_db.scalar("SELECT count(*) FROM NotDuplicate")), 1);
    EXPECT_THROW(NotDuplicates::mark(m_db, registered, 999), db::DbError);
}

// Nickname pairs ignore case and trailing blanks and hold in either order. A name is not its own
// nickname, and two nicknames of different names are not a pair.
TEST(NicknamePairsTest, KnowsCommonPairsEitherWayAndNothingElse) {
    struct {
        const char* a;
        const char* b;
        bool pair;
    } cases[] = {{"ELIZABETH", "BETH", true}, {"beth ", "Elizabeth", true}, {"WILLIAM", "BILL", true},
                 {"ROBERT", "BOB", true},     {"BOB", "BILL", false},       {"ANN", "ANN", false},
                 {"MARY", "MARIA", false}};
    for (const auto& c : cases)
        EXPECT_EQ(isNicknamePair(c.a, c.b), c.pair) << c.a << " / " << c.b;
}

} // namespace
} // namespace wavelog::people::test
