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
    // Swimmer 1 at meet A (the day before a birthday), at meet B (no date); swimmer 2 at meet A.
    db.execute("INSERT INTO Events (SwimmerKey, MeetKey, SwimTime, Age) VALUES (1, 1, 60.0, 99), (1, 2, 60.0, 99), "
               "(2, 1, 60.0, 99)");
    EXPECT_EQ(ComputeAges::run(db), 1);
    auto ages = db.openRecord("SELECT Age FROM Events ORDER BY EventKey");
    std::vector<std::int64_t> got;
    for (; !ages.eof(); ages.moveNext())
        got.push_back(ages.integer("Age"));
    EXPECT_EQ(got, (std::vector<std::int64_t>{10, 99, 99}));
}

} // namespace
} // namespace wavelog::reports::test
