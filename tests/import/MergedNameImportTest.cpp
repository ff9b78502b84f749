// After two swimmer rows are merged, the next import of a file that writes the child under the
// merged name stores the swims under the kept swimmer instead of asking again or adding a third row.
#include "import/SdifImportFixture.h"
#include "people/SwimmerMerge.h"

namespace wavelog::import::test {
namespace {

const std::string kB1 = b1("Summer Open", "Lexington", "KY", "07152024", 'Y');

TEST_F(SdifImportTest, AMergedNameFindsTheKeptSwimmer) {
    const db::Key blu = club("BLU", "Blue Fins");
    const db::Key un = club("UN", "Unattached");
    const db::Key kept = swimmer("DUNBY", "CALETTE", blu, "2012-03-04");
    const db::Key other = swimmer("DUNBY", "CALLIE", un);
    people::SwimmerMerge(db).merge(kept, other);

    const auto summary = import(write({a0(), kB1, c1("KVBLU"), d0({.name = "DUNBY, CALLIE", .finals = "1:10.00"}),
                                       c1("KVUN"), d0({.name = "DUNBY, CALLIE", .distance = 50, .finals = "33.00"})}));
    EXPECT_TRUE(interaction.unmatchedEntries.empty());
    EXPECT_EQ(summary.individualSwims, 2);
    EXPECT_EQ(count("Events", "SwimmerKey = " + std::to_string(kept)), 2);
    EXPECT_EQ(count("Swimmers", "Lastname = 'DUNBY'"), 1); // none added
}

} // namespace
} // namespace wavelog::import::test
