#include "reports/FastestTimes.h"

#include "db/Codes.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "reports/RankingList.h"
#include "reports/RankingStatements.h"
#include "reports/ReportsFixture.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wavelog::reports::test {
namespace {

using db::StrokeKey::Free;

RankingQuery freestyle(int distance, const std::string& sex, const std::string& ages, db::Key course = 1) {
    const AgeBounds bounds = ageBounds(ages);
    return {Free, distance, sex, bounds.minAge, bounds.maxAge, course};
}

std::vector<std::string> lastNames(db::RecordSet rows) {
    std::vector<std::string> names;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        names.push_back(rows.text("Lastname"));
    return names;
}

TEST(AgeBoundsTest, ReadsRangesSeniorAndAnythingElse) {
    const struct {
        const char* text;
        AgeBounds bounds;
    } cases[] = {
        {"11-12", {11, 12}}, {" 9 - 10", {9, 10}}, {"Senior", {0, 100}}, {"senior", {0, 0}},
        {"12", {0, 0}},      {"15-", {15, 0}},     {"x-12", {0, 12}},    {"13-14 girls", {13, 14}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ageBounds(c.text), c.bounds) << c.text;
}

class RankingTest : public ReportsTest {
protected:
    db::Key clubA = club("AAA");
    db::Key clubB = club("BBB");
    db::Key spring = meet("Spring Open", day(2013, 1, 1));
    db::Key summer = meet("Summer Champs", day(2013, 7, 1));
};

// 24 places with distinct times, two swimmers tied on the 25th time, one behind them.
TEST_F(RankingTest, TiesOnTheTwentyFifthTimeAreAllListed) {
    for (int i = 0; i < 24; ++i)
        swim(swimmer("F", "Place" + std::to_string(i + 1), "F", day(2001, 3, 1), clubA), spring, Free, 50,
             30.0 + i * 0.1);
    swim(swimmer("F", "TieOne", "F", day(2001, 3, 1), clubA), spring, Free, 50, 33.0);
    swim(swimmer("F", "TieTwo", "F", day(2001, 3, 1), clubB), summer, Free, 50, 33.0);
    swim(swimmer("F", "Slower", "F", day(2001, 3, 1), clubB), summer, Free, 50, 33.01);

    FastestTimes ranking(m_db);
    const auto names = lastNames(ranking.rankIndividual(freestyle(50, "F", "11-12")));
    ASSERT_EQ(names.size(), 26u);
    EXPECT_EQ(names.front(), "Place1");
    EXPECT_EQ(names[24], "TieOne");
    EXPECT_EQ(names[25], "TieTwo");

    // One tie fewer: exactly 25 rows, the slower swimmer still out.
    m_db.execute("UPDATE Events SET SwimTime = 33.5 WHERE SwimmerKey = (SELECT SwimmerKey FROM Swimmers WHERE "
                 "Lastname = 'TieTwo')");
    EXPECT_EQ(lastNames(ranking.rankIndividual(freestyle(50, "F", "11-12"))).size(), 25u);
}

// The twenty-fifth row is a row, not a swimmer: a swimmer listed twice takes two places.
TEST_F(RankingTest, SameBestAtTwoMeetsIsListedOncePerMeetAndCountsTwice) {
    const db::Key twice = swimmer("Twice", "Twice", "F", day(2001, 3, 1), clubA);
    swim(twice, spring, Free, 50, 29.0);
    swim(twice, summer, Free, 50, 29.0);
    swim(twice, summer, Free, 50, 31.0);
    for (int i = 0; i < 24; ++i)
        swim(swimmer("F", "Other" + std::to_string(i), "F", day(2001, 3, 1), clubA), spring, Free, 50, 30.0 + i);

    FastestTimes ranking(m_db);
    auto rows = ranking.rankIndividual(freestyle(50, "F", "11-12"));
    ASSERT_EQ(rows.count(), 25u);
    EXPECT_EQ(rows.text("Lastname"), "Twice");
    EXPECT_DOUBLE_EQ(rows.real("MinOfSwimTime"), 29.0);
    const std::string firstMeet = rows.text("MeetName");
    rows.moveNext();
    EXPECT_EQ(rows.text("Lastname"), "Twice");
    EXPECT_NE(rows.text("MeetName"), firstMeet);
    rows.moveLast();
    EXPECT_EQ(rows.text("Lastname"), "Other22");
}

// The two-digit-year age at the meet date runs a day or two behind birthdays.
TEST_F(RankingTest, AgeIsTheTwoDigitYearAgeAtEachSwimsMeet) {
    const struct {
        db::Date born;
        db::Date swum;
        const char* ages;
        bool listed;
    } cases[] = {
        {day(2002, 1, 1), day(2013, 1, 1), "0-10", true}, // 11th birthday: 4018 days read as 10
        {day(2002, 1, 1), day(2013, 1, 1), "11-12", false},
        {day(2000, 6, 15), day(2010, 6, 15), "9-9", true}, // 10th birthday: still 9
        {day(2000, 6, 15), day(2010, 6, 16), "9-9", true},
        {day(2000, 6, 15), day(2010, 6, 17), "10-10", true}, // two days later: 10
        {day(2000, 6, 15), day(2010, 6, 17), "11-12", false},
        {day(2001, 3, 1), day(2013, 7, 1), "12", false}, // a lone number ranks nobody
        {day(1960, 3, 1), day(2013, 7, 1), "Senior", true},
        {day(2013, 7, 1), day(2013, 7, 1), "Senior", true}, // a day count of 0 reads as 99
        {day(2013, 7, 1), day(2013, 7, 1), "0-98", false},
    };
    FastestTimes ranking(m_db);
    int n = 0;
    for (const auto& c : cases) {
        m_db.execute("DELETE FROM Events");
        const db::Key meetKey = meet("Meet " + std::to_string(++n), c.swum);
        swim(swimmer("Kid", "Kid" + std::to_string(n), "F", c.born, clubA), meetKey, Free, 100, 70.0);
        const auto names = lastNames(ranking.rankIndividual(freestyle(100, "F", c.ages)));
        EXPECT_EQ(names.size(), c.listed ? 1u : 0u) << c.born.iso() << " at " << c.swum.iso() << " in " << c.ages;
    }
}

TEST_F(RankingTest, OneSwimmersSwimsFallIntoTheAgeGroupOfTheirOwnMeet) {
    const db::Key kid = swimmer("Kid", "Grows", "M", day(2002, 9, 1), clubA);
    swim(kid, meet("At ten", day(2012, 12, 1)), Free, 100, 65.0);    // age 10
    swim(kid, meet("At eleven", day(2013, 12, 1)), Free, 100, 80.0); // age 11
    FastestTimes ranking(m_db);
    auto young = ranking.rankIndividual(freestyle(100, "M", "0-10"));
    auto older = ranking.rankIndividual(freestyle(100, "M", "11-12"));
    ASSERT_EQ(young.count(), 1u);
    ASSERT_EQ(older.count(), 1u);
    EXPECT_DOUBLE_EQ(young.real("MinOfSwimTime"), 65.0);
    EXPECT_DOUBLE_EQ(older.real("MinOfSwimTime"), 80.0);
    EXPECT_EQ(older.text("MeetName"), "At eleven");
}

TEST_F(RankingTest, NoTimeCodesRankLastAndZeroIsNoSwimAtAll) {
    swim(swimmer("A", "OnlyNoTime", "F", day(2001, 3, 1), clubA), spring, Free, 50, 10000);
    swim(swimmer("A", "Real", "F", day(2001, 3, 1), clubA), spring, Free, 50, 45.5);
    swim(swimmer("A", "Zero", "F", day(2001, 3, 1), clubA), spring, Free, 50, 0);
    const db::Key dq = swimmer("A", "Disqualified", "F", day(2001, 3, 1), clubA);
    swim(dq, spring, Free, 50, 20000);
    swim(dq, summer, Free, 50, 10000);
    FastestTimes ranking(m_db);
    EXPECT_EQ(lastNames(ranking.rankIndividual(freestyle(50, "F", "11-12"))),
              (std::vector<std::string>{"Real", "Disqualified", "OnlyNoTime"}));
}

TEST_F(RankingTest, FiltersBySexStrokeDistanceCourseAndShowsThePresentClub) {
    const db::Key moved = swimmer("Moved", "Moved", "F", day(2001, 3, 1), clubA);
    swim(moved, spring, Free, 50, 30.0, 1, clubA);
    m_db.execute("UPDATE Swimmers SET ClubKey = ?1 WHERE SwimmerKey = ?2", clubB, moved);
    swim(swimmer("Boy", "Boy", "M", day(2001, 3, 1), clubA), spring, Free, 50, 25.0);
    swim(moved, spring, db::StrokeKey::Back, 50, 28.0);
    swim(moved, spring, Free, 100, 27.0);
    swim(moved, summer, Free, 50, 26.0, db::CourseKey::LCM);

    FastestTimes ranking(m_db);
    auto rows = ranking.rankIndividual(freestyle(50, "f", "11-12"));
    ASSERT_EQ(rows.count(), 1u);
    EXPECT_EQ(rows.text("ClubCode"), "BBB");
    EXPECT_DOUBLE_EQ(rows.real("MinOfSwimTime"), 30.0);
    EXPECT_EQ(rows.text("strokeName"), "Free");
    EXPECT_EQ(rows.date("MeetDate"), day(2013, 1, 1));
    EXPECT_EQ(rows.date("Birthday"), day(2001, 3, 1));

    // The grid shows the same places without the birthday.
    auto grid = ranking.Find(freestyle(50, "F", "11-12"));
    ASSERT_EQ(grid.count(), 1u);
    EXPECT_FALSE(grid.hasColumn("Birthday"));
    EXPECT_EQ(grid.columns().front(), "Swimmerkey");
}

// The work tables are temporary tables of the session's connection. Work tables that an older
// version left in the file are neither read nor changed, and a session that moves to another file
// ranks there too.
TEST_F(RankingTest, WorkTablesAreTheConnectionsOwnAndHoldOnlyTheLastRanking) {
    swim(swimmer("A", "Fifty", "F", day(2001, 3, 1), clubA), spring, Free, 50, 30.0);
    swim(swimmer("A", "Hundred", "F", day(2001, 3, 1), clubA), spring, Free, 100, 70.0);
    db::Schema::createWorkTables(m_db);
    m_db.execute("INSERT INTO main.tmpMinTime (swimmerKey, minOfSwimTime) VALUES (99, 1.5)");

    FastestTimes ranking(m_db);
    ranking.rankIndividual(freestyle(50, "F", "11-12"));
    ranking.rankIndividual(freestyle(100, "F", "11-12"));
    EXPECT_EQ(db::asInt(m_db.scalar("SELECT count(*) FROM temp.tmpStrokeTime")), 1);
    EXPECT_DOUBLE_EQ(db::asReal(m_db.scalar("SELECT minOfSwimTime FROM temp.tmpMinTime")), 70.0);
    EXPECT_EQ(db::asInt(m_db.scalar("SELECT count(*) FROM main.tmpStrokeTime")), 0);
    EXPECT_DOUBLE_EQ(db::asReal(m_db.scalar("SELECT minOfSwimTime FROM main.tmpMinTime")), 1.5);

    const std::string path = m_db.getPath();
    m_db.CloseDB();
    ASSERT_TRUE(m_db.openDB(path));
    EXPECT_EQ(lastNames(ranking.rankIndividual(freestyle(50, "F", "11-12"))), std::vector<std::string>{"Fifty"});
}

// A district ranks from a read-only copy, and while another program imports: the ranking writes
// nothing to the file and waits for no lock.
TEST_F(RankingTest, RanksOnAReadOnlyFileAndBesideAWriter) {
    swim(swimmer("A", "Stored", "F", day(2001, 3, 1), clubA), spring, Free, 50, 30.0);
    const std::string path = m_db.getPath();
    const std::string before = wavelog::test::readFile(path);
    {
        db::dBase readOnly;
        ASSERT_TRUE(readOnly.openReadOnly(path));
        FastestTimes ranking(readOnly);
        EXPECT_EQ(lastNames(ranking.rankIndividual(freestyle(50, "F", "11-12"))), std::vector<std::string>{"Stored"});
        EXPECT_EQ(ranking.Find(freestyle(50, "F", "11-12")).count(), 1u);
        EXPECT_EQ(ranking.get_event_times("F", 11, 12, 50, "Free").count(), 1u);
    }
    EXPECT_EQ(wavelog::test::readFile(path), before);

    db::dBase beside;
    ASSERT_TRUE(beside.openDB(path));
    beside.setBusyTimeout(std::chrono::milliseconds(0)); // a wait would fail at once
    db::Transaction import(m_db);
    swim(swimmer("B", "Importing", "F", day(2001, 3, 1), clubA), spring, Free, 50, 29.0);
    FastestTimes ranking(beside);
    EXPECT_EQ(lastNames(ranking.rankIndividual(freestyle(50, "F", "11-12"))), std::vector<std::string>{"Stored"});
    import.commit();
    EXPECT_EQ(lastNames(ranking.rankIndividual(freestyle(50, "F", "11-12"))),
              (std::vector<std::string>{"Importing", "Stored"}));
}

TEST_F(RankingTest, MeetEventRankingWidensTheOpenGroupAndUsesTheHeldCourse) {
    swim(swimmer("Old", "Master", "M", day(1960, 3, 1), clubA), summer, Free, 200, 150.0, db::CourseKey::LCM);
    FastestTimes ranking(m_db);
    ranking.setCourseKey(db::CourseKey::LCM);
    EXPECT_EQ(ranking.get_event_times("M", 0, 25, 200, "Freestyle").count(), 1u);
    EXPECT_EQ(ranking.get_event_times("M", 0, 24, 200, "Freestyle").count(), 0u);
    ranking.setCourseKey(db::CourseKey::YDS);
    EXPECT_EQ(ranking.get_event_times("M", 0, 25, 200, "Freestyle").count(), 0u);
}

class RelayRankingTest : public RankingTest {
protected:
    db::Key team = swimmer("AAA", "Relay", "", std::nullopt, clubA);
    db::Key g1 = swimmer("Ann", "One", "F", day(2001, 3, 1), clubA);
    db::Key g2 = swimmer("Bea", "Two", "F", day(2001, 3, 1), clubA);
    db::Key g3 = swimmer("Cat", "Three", "F", day(2001, 3, 1), clubA);
    db::Key g4 = swimmer("Dee", "Four", "F", day(2001, 3, 1), clubA);
    db::Key young = swimmer("Eve", "Young", "F", day(2005, 3, 1), clubA);
    db::Key boy = swimmer("Fred", "Boy", "M", day(2001, 3, 1), clubA);
};

TEST_F(RelayRankingTest, ListsMatchingLegsFastestRelayFirst) {
    relay(team, clubA, spring, db::StrokeKey::FreeRelay, 200, 210.0, {g1, g2, g3, young});
    relay(team, clubA, summer, db::StrokeKey::FreeRelay, 200, 205.0, {g4, g3, g2, g1});
    relay(team, clubA, summer, db::StrokeKey::FreeRelay, 200, 200.0, {g1, boy, g3, g4});
    relay(team, clubA, summer, db::StrokeKey::FreeRelay, 200, 10000, {g1, g2, g3, g4});
    relay(team, clubA, summer, db::StrokeKey::MedleyRelay, 200, 190.0, {g1, g2, g3, g4});

    FastestTimes ranking(m_db);
    auto rows = ranking.Find({db::StrokeKey::FreeRelay, 200, "F", 11, 12, 1});
    ASSERT_EQ(rows.count(), 3u + 4u + 3u);
    std::vector<db::Key> legs;
    std::vector<double> times;
    for (; !rows.eof(); rows.moveNext()) {
        legs.push_back(static_cast<db::Key>(rows.integer("KidKey")));
        times.push_back(rows.real("SwimTime"));
        EXPECT_EQ(rows.text("Clubname"), "AAA Swim Club");
        EXPECT_EQ(rows.integer("Age"), rows.text("MeetName") == "Spring Open" ? 11 : 12);
    }
    EXPECT_EQ(legs, (std::vector<db::Key>{g1, g3, g4, g4, g3, g2, g1, g1, g2, g3}));
    EXPECT_EQ(times, (std::vector<double>{200, 200, 200, 205, 205, 205, 205, 210, 210, 210}));
    EXPECT_EQ(ranking.get_event_times("F", 11, 12, 200, "Medley Relay").count(), 4u);
}

std::string planOf(db::dBase& db, const std::string& sql, bool withBirthdays) {
    const std::string explain = "EXPLAIN QUERY PLAN " + sql;
    auto plan = withBirthdays ? db.openRecord(explain, "F", 50, 1, 11, 12, 1, day(2000, 1, 1), day(2002, 12, 31))
                              : db.openRecord(explain, "F", 50, 1, 11, 12, 1);
    std::string details;
    for (; !plan.eof(); plan.moveNext())
        details += plan.text("detail") + "\n";
    return details;
}

// Each search must walk the index it is written for, on a file without planner statistics (every
// user's file until the program makes them) and with them: the candidate search from the Events
// index on stroke, distance, course and time (in time order, no sort, so that it can stop early),
// or for few swimmers from the Swimmers index on sex and birthday and then each swimmer's swims by
// the SwimmerKey index, never the whole event once per swimmer.
TEST_F(RankingTest, CandidateAndRelaySearchesUseTheirIndexesWithAndWithoutStatistics) {
    FastestTimes ranking(m_db);
    // Statistics that tempt the planner elsewhere: one event swum by everybody, few swimmers.
    for (int s = 0; s < 40; ++s) {
        const db::Key kid = swimmer("K", "Kid" + std::to_string(s), s % 2 ? "F" : "M", day(2001, 3, 1), clubA);
        for (int i = 0; i < 30; ++i)
            swim(kid, i % 2 ? spring : summer, Free, 50, 30.0 + i);
    }
    const std::string swimsIndex = "INDEX Events_StrokeKey_Distance_CourseKey_SwimTime_SwimmerKey_MeetKey (";
    for (const bool analysed : {false, true}) {
        if (analysed)
            m_db.executeScript("ANALYZE");
        auto details = planOf(m_db, statements::qTmpStroke1(), true);
        EXPECT_NE(details.find(swimsIndex), std::string::npos) << analysed << details;
        EXPECT_EQ(details.find("TEMP B-TREE"), std::string::npos) << analysed << details;
        EXPECT_EQ(details.rfind("SEARCH Events USING INDEX Events_StrokeKey", 0), 0u) << analysed << details;
        // Relays in the time order of the Events index, their legs from the Relay index alone.
        details = planOf(m_db, statements::qRelays(), false);
        EXPECT_NE(details.find(swimsIndex), std::string::npos) << analysed << details;
        EXPECT_NE(details.find("COVERING INDEX Relay_EventKey_LegNumber_KidKey (EventKey=?)"), std::string::npos)
            << analysed << details;
        // Each leg's swimmer by key through the narrow index (with statistics on a district this small,
        // SQLite may put a Bloom filter before it).
        EXPECT_NE(details.find("INDEX Swimmers_SwimmerKey_Sex_Birthday_Lastname_Firstname (SwimmerKey=?"),
                  std::string::npos)
            << analysed << details;
        EXPECT_EQ(details.find("TEMP B-TREE"), std::string::npos) << analysed << details;
        details = planOf(m_db, statements::qTmpStroke1FromSwimmers(), true);
        EXPECT_NE(details.find("INDEX Swimmers_Sex_Birthday (Sex=? AND Birthday>? AND Birthday<?)"), std::string::npos)
            << analysed << details;
        EXPECT_NE(details.find("INDEX Events_SwimmerKey (SwimmerKey=?)"), std::string::npos) << analysed << details;
        EXPECT_EQ(details.find(swimsIndex), std::string::npos) << analysed << details;
        details = planOf(m_db, statements::qTmpStroke1FromWindowSwims(), false);
        EXPECT_EQ(details.rfind("SEARCH Events USING INTEGER PRIMARY KEY (rowid=?)", 0), 0u) << analysed << details;
        EXPECT_EQ(details.find("BLOOM"), std::string::npos) << analysed << details;
        auto meetPlan =
            m_db.openRecord(std::string("EXPLAIN QUERY PLAN ") + statements::qSwimsOfMeet, Free, 50, 1, spring);
        EXPECT_EQ(meetPlan.text("detail"), "SEARCH Events USING COVERING INDEX "
                                           "Events_StrokeKey_Distance_CourseKey_MeetKey_SwimmerKey (StrokeKey=? AND "
                                           "Distance=? AND CourseKey=? AND MeetKey=?)")
            << analysed;
    }
}

// The search by meets needs the index of the event's swims by meet; a file that lacks it (opened
// only for reading, so it was never added) is searched the other way, with the same rows.
TEST_F(RankingTest, ARareAgeGroupIsSearchedMeetByMeetOnlyWithItsIndex) {
    // Meets of other years, so that the age can be reached at few of the stored meets' dates.
    meet("Long ago", day(2000, 1, 1));
    meet("Far ahead", day(2020, 1, 1));
    for (int year = 2001; year <= 2005; ++year)
        for (int s = 0; s < 30; ++s)
            swim(swimmer("K", "Kid" + std::to_string(year) + "-" + std::to_string(s), "F", day(year, 3, 1), clubA),
                 s % 2 ? spring : summer, Free, 50, 30.0 + s * 0.25);
    const auto rowsOf = [](db::RecordSet rows) {
        std::vector<std::pair<long long, double>> out;
        for (; !rows.eof(); rows.moveNext())
            out.emplace_back(rows.integer("Swimmerkey"), rows.real("MinOfSwimTime"));
        return out;
    };
    FastestTimes ranking(m_db);
    ranking.setFewSwimmers(0);
    const RankingQuery rare{Free, 50, "F", 8, 8, 1}; // born 2004 at the spring meet, 2005 at the summer one
    const auto before = rowsOf(ranking.rankIndividual(rare));
    EXPECT_EQ(ranking.lastSearch(), FastestTimes::CandidateSearch::MeetByMeet);
    ASSERT_EQ(before.size(), 25u);
    m_db.executeScript(std::string("DROP INDEX ") + statements::meetByMeetIndex);
    EXPECT_EQ(rowsOf(ranking.rankIndividual(rare)), before);
    EXPECT_NE(ranking.lastSearch(), FastestTimes::CandidateSearch::MeetByMeet);
    // More swims of age than the search by meets collects: the event is read fastest first.
    db::Schema::ensureIndexes(m_db);
    ranking.setWindowSwims(10);
    EXPECT_EQ(rowsOf(ranking.rankIndividual(rare)), before);
    EXPECT_EQ(ranking.lastSearch(), FastestTimes::CandidateSearch::EventInTimeOrder);
}

// A swimmer without a birthday shows the age the result file gave: in the individual list the age
// stored with the swim, in a relay the age stored with the leg swimmer's own swims of that meet. A
// leg swimmer without any stored age is in the senior relay ranking only.
TEST_F(RankingTest, SwimmersWithoutABirthdayShowTheStoredAgeInListsAndRelays) {
    const db::Key undated = swimmer("Una", "Dated", "F", std::nullopt, clubA);
    const db::Key ageless = swimmer("Ann", "Ageless", "F", std::nullopt, clubA);
    const db::Key dated = swimmer("Dee", "Born", "F", day(2001, 3, 1), clubA);
    m_db.execute("UPDATE Events SET Age = 13 WHERE EventKey = ?1", swim(undated, summer, Free, 50, 29.0));
    const auto list = RankingList::rank(m_db, freestyle(50, "F", "13-14"));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().age, 13);
    EXPECT_EQ(list.front().name, "Una Dated");

    const db::Key team = swimmer("", "AAA relay", "F", std::nullopt, clubA);
    relay(team, clubA, summer, db::StrokeKey::FreeRelay, 200, 120.0, {undated, dated, ageless, dated});
    const RankingQuery teens{db::StrokeKey::FreeRelay, 200, "F", 12, 13, 1};
    const auto legs = RankingList::rank(m_db, teens);
    ASSERT_EQ(legs.size(), 3u); // the ageless leg drops out
    EXPECT_EQ(legs[0].age, 13);
    EXPECT_EQ(legs[1].age, 12);
    EXPECT_EQ(RankingList::rank(m_db, {db::StrokeKey::FreeRelay, 200, "F", 0, 100, 1}).size(), 4u);
}

} // namespace
} // namespace wavelog::reports::test
