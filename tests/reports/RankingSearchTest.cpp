// The ranking reads candidate swims fastest first and stops once the places are settled. These
// tests hold it to the rows that ranking every candidate gives: ties at the last place across the
// stop, a swimmer placed by a slower swim because the faster one is in another age group, age
// groups that too few swimmers reach, and the no-time codes behind real times.
#include "db/Codes.h"
#include "reports/FastestTimes.h"
#include "reports/RankingStatements.h"
#include "reports/ReportsFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace wavelog::reports::test {
namespace {

using db::StrokeKey::Free;
using Row = std::tuple<long long, double, std::string, std::string>;

std::vector<Row> rowsOf(db::RecordSet rows) {
    std::vector<Row> out;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        out.emplace_back(rows.integer("Swimmerkey"), rows.real("MinOfSwimTime"), rows.text("MeetName"),
                         rows.text("ClubCode"));
    return out;
}

// Every candidate swim, each swimmer's best, and the first 25 rows with every row tied with the
// 25th: the ranking written out in full, with nothing cut short. The age is the birthday's, or for a
// swimmer without one the age stored with the swim (a split's from the swimmer's swims of that
// meet); "Senior" and "Open" take everybody.
constexpr const char* fullRanking =
    "WITH candidates AS ("
    " SELECT Events.EventKey AS eventKey, Events.SwimmerKey AS swimmerKey, Events.SwimTime AS SwimTime"
    " FROM Events JOIN Swimmers ON Swimmers.SwimmerKey = Events.SwimmerKey"
    " JOIN Strokes ON Strokes.strokeKey = Events.StrokeKey JOIN Meets ON Meets.MeetKey = Events.MeetKey"
    " JOIN Clubs ON Clubs.ClubKey = Swimmers.ClubKey"
    " WHERE Events.SwimTime > 0 AND Swimmers.Sex = ?1 AND Strokes.strokeKey = ?6"
    " AND (?4 <= 0 AND ?5 >= 99 OR (CASE WHEN Swimmers.Birthday IS NOT NULL"
    "  THEN yy_age(Swimmers.Birthday, Meets.MeetDate)"
    "  WHEN Events.Age > 0 THEN Events.Age"
    "  ELSE (SELECT max(other.Age) FROM Events other WHERE other.SwimmerKey = Events.SwimmerKey"
    "   AND other.MeetKey = Events.MeetKey AND other.Age > 0) END) BETWEEN ?4 AND ?5) AND Events.Distance = ?2"
    " AND Events.CourseKey = ?3),"
    " best AS (SELECT candidates.swimmerKey AS swimmerKey, min(Events.SwimTime) AS minOfSwimTime"
    "  FROM candidates JOIN Events ON Events.EventKey = candidates.eventKey GROUP BY Events.SwimmerKey)"
    " SELECT * FROM (SELECT Swimmers.SwimmerKey AS Swimmerkey, best.minOfSwimTime AS MinOfSwimTime,"
    "  Meets.MeetName AS MeetName, Clubs.ClubCode AS ClubCode, Swimmers.Lastname AS Lastname,"
    "  Swimmers.Firstname AS Firstname, Meets.MeetDate AS MeetDate,"
    "  rank() OVER (ORDER BY best.minOfSwimTime) AS place"
    "  FROM best JOIN Swimmers ON Swimmers.SwimmerKey = best.swimmerKey"
    "  JOIN candidates ON candidates.swimmerKey = best.swimmerKey AND candidates.SwimTime = best.minOfSwimTime"
    "  JOIN Events ON Events.EventKey = candidates.eventKey AND Events.SwimmerKey = candidates.swimmerKey"
    "  JOIN Strokes ON Strokes.strokeKey = Events.StrokeKey JOIN Meets ON Meets.MeetKey = Events.MeetKey"
    "  JOIN Clubs ON Clubs.ClubKey = Swimmers.ClubKey)"
    " WHERE place <= 25 ORDER BY MinOfSwimTime, Lastname, Firstname, Swimmerkey, MeetDate";

class RankingSearchTest : public ReportsTest {
protected:
    // Every search, from the event's swims fastest first, from the swimmers born within the
    // birthdays that can be of age, and meet by meet (where the age group allows it), must list
    // the same rows.
    std::vector<Row> ranked(const RankingQuery& q) {
        FastestTimes fromSwims(m_db), fromSwimmers(m_db), byMeets(m_db);
        fromSwims.setFewSwimmers(0);
        fromSwims.setWindowSwims(0);
        fromSwimmers.setFewSwimmers(1000000);
        byMeets.setFewSwimmers(0);
        byMeets.setWindowSwims(1000000);
        auto rows = rowsOf(fromSwims.rankIndividual(q));
        EXPECT_EQ(fromSwims.lastSearch(), FastestTimes::CandidateSearch::EventInTimeOrder);
        EXPECT_EQ(rowsOf(fromSwimmers.rankIndividual(q)), rows) << "from the swimmers";
        EXPECT_EQ(rowsOf(byMeets.rankIndividual(q)), rows) << "meet by meet";
        if (byMeets.lastSearch() == FastestTimes::CandidateSearch::MeetByMeet)
            ++m_byMeets;
        return rows;
    }
    int m_byMeets = 0; // rankings the search by meets took

    std::vector<Row> expected(const RankingQuery& q) {
        return rowsOf(m_db.openRecord(fullRanking, q.sex, q.distance, q.courseKey, q.minAge, q.maxAge, q.strokeKey));
    }

    db::Key clubA = club("AAA");
    db::Key clubB = club("BBB");
    db::Key spring = meet("Spring Open", day(2013, 1, 5));
    db::Key summer = meet("Summer Champs", day(2013, 7, 1));
};

// A district where times repeat often (ties everywhere), swimmers swim at several ages, codes and
// zeros are mixed in and some swimmers belong to no club: every ranking must list exactly the
// rows of the full ranking, in the same order.
TEST_F(RankingSearchTest, EveryAgeGroupListsTheRowsOfTheFullRanking) {
    std::mt19937 random(2013);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<db::Key> meets;
    for (int m = 0; m < 30; ++m)
        meets.push_back(meet("Meet " + std::to_string(m), day(2008 + m / 5, 1 + m % 12, 1 + m % 27), 1 + m % 2));
    const double codes[] = {0, 10000, 20000, 30000};
    for (int s = 0; s < 400; ++s) {
        const db::Key club = s % 37 == 0 ? 999 : s % 2 ? clubA : clubB; // 999: no such club
        const db::Key kid = swimmer("K" + std::to_string(s), "Kid" + std::to_string(s % 50), s % 3 ? "F" : "M",
                                    day(1994 + pick(14), 1 + pick(12), 1 + pick(28)), club);
        for (int i = 0, n = 1 + pick(6); i < n; ++i) {
            const double time = pick(12) == 0 ? codes[pick(4)] : 30.0 + pick(40) * 0.25;
            swim(kid, meets[static_cast<std::size_t>(pick(30))], pick(4) ? Free : db::StrokeKey::Back, 50, time,
                 1 + pick(2));
        }
    }
    // Swimmers without a birthday: their swims carry the age the result file gave (or none), and
    // some of their times come as splits that carry no age of their own.
    for (int s = 0; s < 120; ++s) {
        const db::Key kid = swimmer("U" + std::to_string(s), "Undated" + std::to_string(s % 40), s % 3 ? "F" : "M",
                                    std::nullopt, s % 2 ? clubA : clubB);
        const int age = 7 + pick(14);
        for (int i = 0, n = 1 + pick(5); i < n; ++i) {
            const db::Key at = meets[static_cast<std::size_t>(pick(30))];
            const double time = pick(12) == 0 ? codes[pick(4)] : 30.0 + pick(40) * 0.25;
            const db::Key course = 1 + pick(2);
            const db::Key whole = swim(kid, at, Free, pick(3) ? 50 : 100, time, course);
            m_db.execute("UPDATE Events SET Age = ?1 WHERE EventKey = ?2", pick(8) == 0 ? 0 : age + at % 2, whole);
            if (pick(3) == 0) {
                const db::Key split = swim(kid, at, Free, 50, time / 2, course);
                m_db.execute("UPDATE Events SET SplitEventKey = ?1 WHERE EventKey = ?2", whole, split);
            }
        }
    }
    const AgeBounds groups[] = {{0, 10}, {11, 12}, {13, 14}, {15, 16}, {17, 18}, {0, 100},
                                {0, 0},  {19, 30}, {8, 9},   {0, 99},  {12, 12}};
    for (const char* sex : {"F", "M"})
        for (const auto& g : groups)
            for (db::Key course : {1, 2}) {
                const RankingQuery q{Free, 50, sex, g.minAge, g.maxAge, course};
                const auto want = expected(q);
                EXPECT_EQ(ranked(q), want) << sex << " " << g.minAge << "-" << g.maxAge << " course " << course;
            }
    // The age groups that only some meets' dates allow were searched meet by meet too.
    EXPECT_GE(m_byMeets, 8);
}

// Every leg of the relays, written out in full: the team's club, the leg swimmer of the sex and of
// an age within the bounds (from the birthday, or without one the age stored with the swimmer's
// swims of that meet), real times only, fastest relay first, then by relay swim, leg and leg row.
constexpr const char* fullRelayRanking =
    "SELECT Events.StrokeKey, Events.Distance, Clubs.ClubCode, Clubs.ClubName, Strokes.strokeName,"
    " Events.SwimTime, Relay.KidKey, ages.legAge, Meets.MeetName, Meets.MeetDate, Swimmers.Firstname,"
    " Swimmers.Lastname, Swimmers.Sex, Events.CourseKey FROM ("
    "  SELECT Relay.RelayKey AS leg, CASE WHEN Swimmers.Birthday IS NOT NULL"
    "   THEN yy_age(Swimmers.Birthday, Meets.MeetDate)"
    "   ELSE (SELECT max(other.Age) FROM Events other WHERE other.SwimmerKey = Relay.KidKey"
    "    AND other.MeetKey = Events.MeetKey AND other.Age > 0) END AS legAge"
    "  FROM Relay JOIN Events ON Events.EventKey = Relay.EventKey JOIN Swimmers ON Swimmers.SwimmerKey = Relay.KidKey"
    "  JOIN Meets ON Meets.MeetKey = Events.MeetKey) AS ages"
    " JOIN Relay ON Relay.RelayKey = ages.leg JOIN Events ON Events.EventKey = Relay.EventKey"
    " JOIN Swimmers ON Swimmers.SwimmerKey = Relay.KidKey JOIN Meets ON Meets.MeetKey = Events.MeetKey"
    " JOIN Clubs ON Clubs.ClubKey = Events.ClubKey JOIN Strokes ON Strokes.strokeKey = Events.StrokeKey"
    " WHERE Events.StrokeKey = ?6 AND Events.Distance = ?2 AND Events.CourseKey = ?3 AND Events.SwimTime > 0"
    " AND Events.SwimTime < 10000 AND Swimmers.Sex = ?1 AND (?4 <= 0 AND ?5 >= 99 OR ages.legAge BETWEEN ?4 AND ?5)"
    " ORDER BY Events.SwimTime, Events.EventKey, Relay.LegNumber, Relay.RelayKey";

std::vector<std::vector<db::Value>> allRows(db::RecordSet rows) {
    std::vector<std::vector<db::Value>> out;
    for (std::size_t r = 0; r < rows.count(); ++r)
        out.push_back(rows.row(r));
    return out;
}

// Relays whose times repeat (so that the order of equal times matters), legs of both sexes, of
// swimmers with and without a birthday (and one that is no date), meets without a date or row,
// leg rows stored out of leg order, two legs with one leg
// number or none, teams of no stored club, a stroke of no stored row, codes and
// zeros: each relay ranking lists exactly the legs of the full ranking, in the same order, with
// the relay index on event and leg and without it (a file opened only for reading may lack it).
TEST_F(RankingSearchTest, EveryRelayRankingListsTheLegsOfTheFullRanking) {
    std::mt19937 random(2014);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<db::Key> kids;
    for (int s = 0; s < 60; ++s) {
        const bool undated = s % 7 == 0;
        kids.push_back(swimmer("R" + std::to_string(s), "Leg" + std::to_string(s % 20), s % 3 ? "F" : "M",
                               undated ? std::nullopt : std::optional(day(1996 + pick(10), 1 + pick(12), 1 + pick(28))),
                               s % 2 ? clubA : clubB));
        if (undated) // the age the result file gave, with a swim at each meet
            for (const db::Key at : {spring, summer}) {
                const db::Key own = swim(kids.back(), at, Free, 50, 30.0 + s);
                m_db.execute("UPDATE Events SET Age = ?1 WHERE EventKey = ?2", pick(4) == 0 ? 0 : 9 + pick(8), own);
            }
    }
    // A birthday that is no real date gives no age.
    m_db.execute("UPDATE Swimmers SET Birthday = '2001-19-39' WHERE SwimmerKey = ?1", kids[4]);
    const db::Key team = swimmer("Team", "Relay", "", std::nullopt, clubA);
    // Relays at a meet without a date (no age from a birthday) and at a meet of no stored row.
    m_db.execute("INSERT INTO Meets (MeetName, CourseKey) VALUES ('Undated', 1)");
    const db::Key undated = m_db.lastInsertKey();
    // A file from before the relations were kept can hold swims of a meet no longer stored.
    const db::Key noMeet = 998;
    m_db.execute("PRAGMA foreign_keys = OFF");
    const db::Key noClub = 999;
    const double codes[] = {0, 10000, 20000};
    for (int r = 0; r < 150; ++r) {
        const db::Key stroke = pick(2) ? db::StrokeKey::FreeRelay : db::StrokeKey::MedleyRelay;
        const db::Key at = pick(20) == 0 ? undated : pick(20) == 0 ? noMeet : pick(2) ? spring : summer;
        const db::Key teamClub = pick(20) == 0 ? noClub : pick(2) ? clubA : clubB;
        const double time = pick(15) == 0 ? codes[pick(3)] : 120.0 + pick(8) * 0.5;
        const db::Key eventKey = swim(team, at, stroke, 200, time, 1 + pick(2), teamClub);
        std::vector<int> legNumbers = {1, 2, 3, 4};
        if (pick(6) == 0)
            legNumbers[static_cast<std::size_t>(pick(4))] = legNumbers[static_cast<std::size_t>(pick(4))];
        std::shuffle(legNumbers.begin(), legNumbers.end(), random);
        for (const int leg : legNumbers)
            m_db.execute("INSERT INTO Relay (EventKey, KidKey, LegNumber) VALUES (?1, ?2, ?3)", eventKey,
                         kids[static_cast<std::size_t>(pick(60))],
                         pick(30) == 0 ? db::Value{} : db::Value{std::int64_t{leg}});
    }
    m_db.execute("PRAGMA foreign_keys = ON");
    // A stroke key of no stored stroke lists nothing.
    swim(team, spring, 99, 200, 120.0, 1, clubA);
    m_db.execute("INSERT INTO Relay (EventKey, KidKey, LegNumber) VALUES (last_insert_rowid(), ?1, 1)", kids[1]);

    const AgeBounds groups[] = {{0, 100}, {11, 12}, {13, 14}, {9, 10}, {0, 0}, {15, 18}};
    const auto compare = [&](const char* index) {
        FastestTimes ranking(m_db);
        std::size_t listed = 0;
        for (const db::Key stroke : {db::StrokeKey::FreeRelay, db::StrokeKey::MedleyRelay, db::Key{99}})
            for (const char* sex : {"F", "M"})
                for (const auto& g : groups)
                    for (db::Key course : {1, 2}) {
                        const RankingQuery q{stroke, 200, sex, g.minAge, g.maxAge, course};
                        const auto want = allRows(m_db.openRecord(fullRelayRanking, q.sex, q.distance, q.courseKey,
                                                                  q.minAge, q.maxAge, q.strokeKey));
                        listed += want.size();
                        EXPECT_EQ(allRows(ranking.rankRelays(q)), want)
                            << index << " " << stroke << " " << sex << " " << g.minAge << "-" << g.maxAge << " course "
                            << course;
                    }
        // The district is rich enough to compare something.
        EXPECT_GT(listed, 500u) << index;
    };
    compare("with the relay and swimmer indexes");
    m_db.executeScript(std::string("DROP INDEX ") + statements::relayLegIndex);
    compare("without the swimmer index");
    m_db.executeScript("DROP INDEX Relay_EventKey_LegNumber_KidKey");
    compare("without either");
}

// The swimmer's fastest swim was at ten; in 11-12 the slower swim at eleven is the one that places,
// behind swimmers whose swims were read before it.
TEST_F(RankingSearchTest, ASwimmerPlacesWithTheBestSwimOfTheAgeGroupNotTheFastestOverall) {
    const db::Key grown = swimmer("Grown", "Grown", "F", day(2002, 3, 1), clubA);
    swim(grown, meet("At ten", day(2012, 6, 1)), Free, 50, 25.0);
    swim(grown, summer, Free, 50, 31.0);
    for (int i = 0; i < 30; ++i)
        swim(swimmer("F", "Other" + std::to_string(i), "F", day(2001, 3, 1), clubB), spring, Free, 50, 30.0 + i * 0.1);
    const RankingQuery q{Free, 50, "F", 11, 12, 1};
    const auto rows = ranked(q);
    EXPECT_EQ(rows, expected(q));
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(std::get<0>(rows[10]), grown); // after ten swimmers of 30.0 to 30.9
    EXPECT_DOUBLE_EQ(std::get<1>(rows[10]), 31.0);
}

// Too few real times: the places fill with swimmers who only have codes, every swimmer tied on the
// 25th code is listed, and a real time ranks a swimmer ahead of that swimmer's own codes.
TEST_F(RankingSearchTest, CodesFillThePlacesBehindRealTimesWithTheirTies) {
    for (int i = 0; i < 20; ++i)
        swim(swimmer("F", "Real" + std::to_string(i), "F", day(2001, 3, 1), clubA), spring, Free, 50, 40.0 + i);
    const db::Key both = swimmer("Both", "Both", "F", day(2001, 3, 1), clubA);
    swim(both, spring, Free, 50, 10000);
    swim(both, summer, Free, 50, 70.0);
    for (int i = 0; i < 6; ++i)
        swim(swimmer("F", "NoTime" + std::to_string(i), "F", day(2001, 3, 1), clubB), summer, Free, 50, 10000);
    swim(swimmer("F", "Disq", "F", day(2001, 3, 1), clubB), summer, Free, 50, 20000);
    swim(swimmer("F", "Zero", "F", day(2001, 3, 1), clubB), summer, Free, 50, 0);
    const RankingQuery q{Free, 50, "F", 11, 12, 1};
    const auto rows = ranked(q);
    EXPECT_EQ(rows, expected(q));
    ASSERT_EQ(rows.size(), 27u); // 20 real, Both's 70.0, six tied on 10000 from the 22nd place on
    EXPECT_EQ(std::get<0>(rows[20]), both);
    EXPECT_DOUBLE_EQ(std::get<1>(rows[26]), 10000);

    // A field of fewer than 25 swimmers lists all of them, the disqualified one last.
    m_db.execute(
        "DELETE FROM Events WHERE SwimmerKey IN (SELECT SwimmerKey FROM Swimmers WHERE Lastname LIKE 'Real%')");
    const auto all = ranked(q);
    EXPECT_EQ(all, expected(q));
    ASSERT_EQ(all.size(), 8u);
    EXPECT_DOUBLE_EQ(std::get<1>(all.back()), 20000);
}

// The same best time at two meets takes two rows; the tie at the 25th time is read past the
// 25th swimmer, though those two rows already filled places 24 and 25.
TEST_F(RankingSearchTest, TiesAtTheLastPlaceAreReadPastTheTwentyFifthSwimmer) {
    const db::Key twice = swimmer("Twice", "Twice", "F", day(2001, 3, 1), clubA);
    swim(twice, spring, Free, 50, 33.0);
    swim(twice, summer, Free, 50, 33.0);
    for (int i = 0; i < 23; ++i)
        swim(swimmer("F", "Place" + std::to_string(i), "F", day(2001, 3, 1), clubA), spring, Free, 50, 30.0 + i * 0.1);
    for (int i = 0; i < 3; ++i)
        swim(swimmer("F", "Tied" + std::to_string(i), "F", day(2001, 3, 1), clubB), summer, Free, 50, 33.0);
    swim(swimmer("F", "Behind", "F", day(2001, 3, 1), clubB), summer, Free, 50, 33.01);
    const RankingQuery q{Free, 50, "F", 11, 12, 1};
    const auto rows = ranked(q);
    EXPECT_EQ(rows, expected(q));
    EXPECT_EQ(rows.size(), 23u + 2u + 3u);
}

// Stored birthdays that are no real dates (the column only checks their shape) are the smallest
// and largest texts here. They give no age, so they rank in no age group, even with an age stored
// with the swim (which only a swimmer without a birthday is ranked by); "Senior" takes every
// swimmer, and the swimmers with real birthdays still rank.
TEST_F(RankingSearchTest, BirthdaysThatAreNoDatesRankOnlyInSeniorAndNarrowNoSearchWrongly) {
    const db::Key real = swimmer("Real", "Real", "F", day(2001, 3, 1), clubA);
    swim(real, summer, Free, 50, 31.0);
    for (const char* text : {"0000-00-00", "2001-19-39", "9999-02-30"}) {
        const db::Key odd = swimmer("Odd", text, "F", std::nullopt, clubA);
        m_db.execute("UPDATE Swimmers SET Birthday = ?1 WHERE SwimmerKey = ?2", text, odd);
        m_db.execute("UPDATE Events SET Age = 12 WHERE EventKey = ?1", swim(odd, summer, Free, 50, 30.0));
    }
    const RankingQuery group{Free, 50, "F", 11, 12, 1}, senior{Free, 50, "F", 0, 100, 1};
    const auto rows = ranked(group);
    EXPECT_EQ(rows, expected(group));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::get<0>(rows.front()), real);
    const auto all = ranked(senior);
    EXPECT_EQ(all, expected(senior));
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(std::get<0>(all.back()), real);
}

// Swimmers stored without a birthday (many result files give none): "Senior" and "Open" list them
// whatever their age; an age group takes a swim by the age stored with it, so one swimmer's swims
// at 12 and at 13 fall into 11-12 and 13-14; a swim with no stored age ranks in no age group; a
// split takes the age of the swimmer's swim at that meet.
TEST_F(RankingSearchTest, SwimmersWithoutABirthdayRankByTheAgeStoredWithTheSwim) {
    const auto undated = [&](const std::string& name) { return swimmer("U", name, "F", std::nullopt, clubA); };
    const auto withAge = [&](db::Key kid, db::Key at, double time, std::optional<int> age, int distance = 50) {
        const db::Key key = swim(kid, at, Free, distance, time);
        m_db.execute("UPDATE Events SET Age = ?1 WHERE EventKey = ?2", age, key);
        return key;
    };
    const db::Key growing = undated("Growing"), ageless = undated("Ageless"), split = undated("Split");
    const db::Key dated = swimmer("D", "Dated", "F", day(2001, 3, 1), clubB); // 12 at the summer meet
    withAge(growing, spring, 29.0, 12);
    withAge(growing, summer, 28.0, 13);
    withAge(ageless, summer, 27.0, std::nullopt);
    withAge(ageless, spring, 26.0, 0);
    const db::Key whole = withAge(split, summer, 70.0, 12, 100);
    m_db.execute("UPDATE Events SET SplitEventKey = ?1 WHERE EventKey = ?2", whole, withAge(split, summer, 32.0, {}));
    swim(dated, summer, Free, 50, 33.0);

    const struct {
        AgeBounds ages;
        std::vector<std::pair<db::Key, double>> rows;
    } cases[] = {
        {{11, 12}, {{growing, 29.0}, {split, 32.0}, {dated, 33.0}}},
        {{13, 14}, {{growing, 28.0}}},
        {{0, 100}, {{ageless, 26.0}, {growing, 28.0}, {split, 32.0}, {dated, 33.0}}},
        {{0, 99}, {{ageless, 26.0}, {growing, 28.0}, {split, 32.0}, {dated, 33.0}}},
        {{0, 10}, {}},
    };
    for (const auto& c : cases) {
        const RankingQuery q{Free, 50, "F", c.ages.minAge, c.ages.maxAge, 1};
        const auto rows = ranked(q);
        EXPECT_EQ(rows, expected(q)) << c.ages.minAge << "-" << c.ages.maxAge;
        std::vector<std::pair<db::Key, double>> got;
        for (const auto& row : rows)
            got.emplace_back(static_cast<db::Key>(std::get<0>(row)), std::get<1>(row));
        EXPECT_EQ(got, c.rows) << c.ages.minAge << "-" << c.ages.maxAge;
    }
}

} // namespace
} // namespace wavelog::reports::test
