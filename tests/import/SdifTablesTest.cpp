// The choice of time by mode, the split table of individual swims and the lead-off table of relays.
#include "db/Codes.h"
#include "import/SplitTable.h"
#include "import/TimeChoice.h"

#include <gtest/gtest.h>

namespace wavelog::import {
namespace {

// Each case gives a mode, both rounds as {time, course key}, and the choice expected; course key 0
// means no course. In Fastest mode with both rounds, the swim type is 1 when the prelim wins and 2
// when the finals time wins. A lone round gives type 1, and Prelim mode storing the prelim gives
// type 0.
TEST(TimeChoice, ModesTable) {
    const ResultTime none{};
    // pNoCourse has a time but course 0, and the table expects it to be treated like an absent
    // prelim.
    const ResultTime p60{60.00, 1}, p58{58.00, 1}, f59{59.00, 2}, f60{60.00, 1}, pNoCourse{55.00, 0};
    struct Case {
        ChoiceMode mode;
        ResultTime prelim, finals;
        std::optional<double> time;
        db::Key course, swimType;
    };
    const Case cases[] = {
        {ChoiceMode::Prelim, p60, f59, 60.00, 1, 0},
        {ChoiceMode::Prelim, none, f59, 59.00, 2, 1}, // only finals: stored with type 1
        {ChoiceMode::Prelim, none, none, std::nullopt, 0, 0},
        {ChoiceMode::Final, p60, f59, 59.00, 2, 2},
        {ChoiceMode::Final, p60, none, std::nullopt, 0, 0}, // only prelim: nothing
        {ChoiceMode::Fastest, p58, f59, 58.00, 1, 1},       // strictly faster prelim
        {ChoiceMode::Fastest, p60, f59, 59.00, 2, 2},
        {ChoiceMode::Fastest, p60, f60, 60.00, 1, 2}, // equal: the finals time
        {ChoiceMode::Fastest, p60, none, 60.00, 1, 1},
        {ChoiceMode::Fastest, none, f59, 59.00, 2, 1},
        {ChoiceMode::Fastest, pNoCourse, f59, 59.00, 2, 1}, // a time without a course does not count
        {ChoiceMode::Fastest, none, none, std::nullopt, 0, 0},
    };
    // The index in the trace names the failing row.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const auto& c = cases[i];
        const auto chosen = TimeChoice::choose(c.mode, c.prelim, c.finals);
        // ASSERT ends the test on a mismatch, so an empty result is never dereferenced below.
        ASSERT_EQ(chosen.has_value(), c.time.has_value());
        if (!chosen)
            continue;
        EXPECT_DOUBLE_EQ(chosen->time, *c.time);
        EXPECT_EQ(chosen->courseKey, c.course);
        EXPECT_EQ(chosen->swimType, c.swimType);
    }
}

// Renders stored splits as "position>distance", adds "fly" for a Fly split and a space after each.
// So a split at position 1 for 50 gives "1>50 ", and no splits give "".
std::string describe(const std::vector<SplitToStore>& splits) {
    std::string s;
    for (const auto& split : splits)
        s += std::to_string(split.position) + ">" + std::to_string(split.distance) +
             (split.strokeKey == db::StrokeKey::Fly ? "fly" : "") + " ";
    return s;
}

// n is the number of splits the file gives for the swim, taken as equal parts. A 400 Free with 8
// splits has 50s, so split 2 is the 100 and split 4 the 200. A 1650 with 33 stores the 10th (500)
// and the 20th (1000). A count that does not divide evenly, a count of 0, or a 50 stores nothing.
// The 400 IM stores only its first 100, as Fly.
TEST(SplitTable, DistanceByCount) {
    using db::StrokeKey::Free;
    using db::StrokeKey::IM;
    struct Case {
        int distance;
        db::Key stroke;
        int n;
        const char* stored;
    };
    const Case cases[] = {
        {50, Free, 1, ""},
        {50, Free, 2, ""},
        {100, Free, 2, "1>50 "},
        {100, 2, 4, "2>50 "},
        {100, Free, 3, ""},
        {100, IM, 4, ""},
        {200, IM, 4, ""},
        {200, 3, 4, "2>100 "},
        {200, Free, 8, "4>100 "},
        {400, IM, 4, "1>100fly "},
        {400, IM, 8, "2>100fly "},
        {400, IM, 16, "4>100fly "},
        {400, Free, 4, "1>100 2>200 "},
        {400, Free, 8, "2>100 4>200 "},
        {400, Free, 16, "4>100 8>200 "},
        {500, Free, 10, "4>200 "},
        {500, Free, 20, "8>200 "},
        {800, Free, 8, "2>200 4>400 "},
        {800, Free, 16, "4>200 8>400 "},
        {1000, Free, 20, "4>200 10>500 "},
        {1000, Free, 40, "8>200 20>500 "},
        {1500, Free, 15, "2>200 8>800 "},
        {1500, Free, 30, "4>200 16>800 "},
        {1650, Free, 33, "10>500 20>1000 "},
        {1650, Free, 66, "20>500 40>1000 "},
        {1650, Free, 70, ""},
        {500, Free, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + " stroke " + std::to_string(c.stroke) + " n " + std::to_string(c.n));
        const auto splits = SplitTable::splitsFor(c.distance, c.stroke, c.n);
        EXPECT_EQ(describe(splits), c.stored);
        // Outside IM, each stored split keeps the swim's stroke; for IM the stroke is checked
        // through the "fly" text instead.
        for (const auto& split : splits) {
            if (c.stroke != IM) {
                EXPECT_EQ(split.strokeKey, c.stroke);
            }
        }
    }
}

// Each case gives a relay distance and split count, plus the split position expected to close the
// first leg and that leg's distance, a quarter of the relay. Some counts give no lead-off, and 100
// and 300 relays give none at all.
TEST(SplitTable, LeadOffByRelayDistanceAndCount) {
    struct Case {
        int distance;
        int n;
        std::optional<int> position;
        int leadDistance;
    };
    const Case cases[] = {
        {200, 1, 1, 50},           {200, 2, 2, 50},           {200, 4, 1, 50},           {200, 8, 2, 50},
        {200, 3, std::nullopt, 0}, {400, 2, 2, 100},          {400, 4, 4, 100},          {400, 8, 2, 100},
        {400, 16, 4, 100},         {400, 1, std::nullopt, 0}, {800, 4, 4, 200},          {800, 8, 8, 200},
        {800, 16, 4, 200},         {800, 32, 8, 200},         {800, 2, std::nullopt, 0}, {100, 4, std::nullopt, 0},
        {300, 4, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + " relay n " + std::to_string(c.n));
        const auto lead = SplitTable::leadOffFor(c.distance, c.n);
        ASSERT_EQ(lead.has_value(), c.position.has_value());
        if (!lead)
            continue;
        EXPECT_EQ(lead->position, *c.position);
        EXPECT_EQ(lead->distance, c.leadDistance);
    }
}

} // namespace
} // namespace wavelog::import
