#include "reports/ComputeAges.h"

#include "db/Schema.h"
#include "db/dBase.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace wavelog::reports::test {
namespace {

TEST(ComputeAges, WholeYearsWhereBothDatesAreKnown) {
    wavelog::test::TempDir dir;
    db::dBase db;
    db.createDB((dir / "r").string());
    db::Schema::createAll(db);
    db.execute("INSERT INTO Meets (MeetName, MeetDate) VALUES ('A', '2001-07-03'), ('B', NULL)");
    db.execute("INSERT INTO Swimmers (Lastname, Birthday) VALUES ('BORN', '1990-07-04'), ('UNKNOWN', NULL)");
    // Swimmer 1 at meet A (the day before a birthday), at meet B (no date); swimmer 2 at meet A with
    // the age the file gave (17) and without any (0); a split of swimmer 2 (no age of its own).
    db.execute("INSERT INTO Events (SwimmerKey, MeetKey, SwimTime, Age) VALUES (1, 1, 60.0, 99), (1, 2, 60.0, 99), "
               "(2, 1, 60.0, 17), (2, 1, 61.0, 0), (2, 1, 30.0, NULL)");
    const AgesComputed result = ComputeAges::run(db);
    EXPECT_EQ(result.computed, 1);
    EXPECT_EQ(result.kept, 3);
    EXPECT_EQ(result.keptWithoutAge, 1);
    EXPECT_EQ(
        agesReport(result),
        "Ages computed for 1 swims; 3 swims kept the age the file gave (no birthday or meet date), 1 of them none");
    auto ages = db.openRecord("SELECT coalesce(Age, -1) AS Age FROM Events ORDER BY EventKey");
    std::vector<std::int64_t> got;
    for (; !ages.eof(); ages.moveNext())
        got.push_back(ages.integer("Age"));
    EXPECT_EQ(got, (std::vector<std::int64_t>{10, 99, 17, 0, -1}));
    EXPECT_EQ(agesReport({4, 0, 0}), "Ages computed for 4 swims");
}

} // namespace
} // namespace wavelog::reports::test
