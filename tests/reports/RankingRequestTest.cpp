// A ranking as typed: the age texts of people and of the meet programs, and every value the ranking
// cannot answer refused with the field it belongs to.
#include "reports/RankingRequest.h"

#include "db/Codes.h"
#include "db/InputError.h"

#include <gtest/gtest.h>

namespace wavelog::reports::test {
namespace {

// Each case pairs a typed age text with its expected bounds: a range (spaces allowed), a single
// age as both bounds, the under forms as 0 up to the age, the over forms as the age up to 100, and
// "Senior" or "OPEN" as 0 to 100.
TEST(RankingRequest, AgeTexts) {
    const std::vector<std::pair<std::string, AgeBounds>> cases = {
        {"11-12", {11, 12}},    {" 13 - 14 ", {13, 14}}, {"13", {13, 13}},    {"8&U", {0, 8}},
        {"10 & u", {0, 10}},    {"8&Under", {0, 8}},     {"15&O", {15, 100}}, {"15/O", {15, 100}},
        {"15&Over", {15, 100}}, {"Senior", {0, 100}},    {"OPEN", {0, 100}}};
    // Streaming the typed text names the case that failed.
    for (const auto& [typed, bounds] : cases)
        EXPECT_EQ(typedAgeBounds(typed), bounds) << typed;
}

TEST(RankingRequest, QueryFromTypedValues) {
    // The typed values are short or lowercase forms: "brst", "girls" and "lcm" must map to the
    // breaststroke key, sex "F" and the long course key.
    const RankingQuery q = rankingQuery({"brst", "100", "girls", "9-10", "lcm"});
    EXPECT_EQ(q.strokeKey, db::StrokeKey::Breast);
    EXPECT_EQ(q.distance, 100);
    EXPECT_EQ(q.sex, "F");
    EXPECT_EQ(q.minAge, 9);
    EXPECT_EQ(q.maxAge, 10);
    EXPECT_EQ(q.courseKey, db::CourseKey::LCM);
}

TEST(RankingRequest, RefusalsNameTheirField) {
    struct Case {
        RankingRequest request;
        const char* field;
    };
    // Each case changes one field of this accepted request, so a refusal can only come from that
    // field.
    const RankingRequest good{"Free", "50", "F", "11-12", "YDS"};
    // Changes a copy, so every case starts from the same accepted request.
    const auto with = [&](auto change) {
        RankingRequest r = good;
        change(r);
        return r;
    };
    const std::vector<Case> cases = {
        {with([](RankingRequest& r) { r.stroke = "Butterflies"; }), "stroke"},
        {with([](RankingRequest& r) { r.distance = "51"; }), "distance"},
        {with([](RankingRequest& r) { r.distance = "fifty"; }), "distance"},
        {with([](RankingRequest& r) { r.distance = ""; }), "distance"},
        {with([](RankingRequest& r) { r.sex = "X"; }), "sex"},
        {with([](RankingRequest& r) { r.ages = "12-11"; }), "ages"},
        {with([](RankingRequest& r) { r.ages = "Masters"; }), "ages"},
        {with([](RankingRequest& r) { r.ages = "&U"; }), "ages"},
        {with([](RankingRequest& r) { r.ages = ""; }), "ages"},
        {with([](RankingRequest& r) { r.course = "SCY2"; }), "course"},
    };
    for (const auto& c : cases) {
        // A request that returns without throwing fails its case; only db::InputError is caught,
        // so any other exception ends the test.
        try {
            rankingQuery(c.request);
            ADD_FAILURE() << c.field << ": accepted";
        } catch (const db::InputError& e) {
            EXPECT_EQ(e.field(), c.field) << e.what();
        }
    }
}

} // namespace
} // namespace wavelog::reports::test
