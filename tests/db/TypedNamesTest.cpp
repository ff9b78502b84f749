// Course and stroke names as users type them, turned into keys; anything else is refused with the
// accepted names, never taken as yards or freestyle.
#include "db/Codes.h"
#include "db/DbError.h"
#include "db/InputError.h"

#include <gtest/gtest.h>

namespace wavelog::test {
namespace {

// keyOfName ignores letter case and surrounding spaces, and takes "SCY" for the yards course as
// well.
TEST(TypedNames, CoursesInAnyLetterCase) {
    const std::vector<std::pair<std::string, db::Key>> cases = {
        {"YDS", db::CourseKey::YDS}, {"yds", db::CourseKey::YDS}, {" SCY ", db::CourseKey::YDS},
        {"lcm", db::CourseKey::LCM}, {"SCM", db::CourseKey::SCM}, {"Scm", db::CourseKey::SCM}};
    for (const auto& [typed, key] : cases)
        EXPECT_EQ(db::course::keyOfName(typed), key) << typed;
}

// Each stroke is taken by its full name, short names and two-letter code. The relays are also
// taken with a hyphen ("free-relay", "med-r").
TEST(TypedNames, StrokesByNameAndShortForm) {
    using namespace db::StrokeKey;
    const std::vector<std::pair<std::string, db::Key>> cases = {{"Free", Free},
                                                                {"freestyle", Free},
                                                                {"FR", Free},
                                                                {"Back", Back},
                                                                {"BK", Back},
                                                                {"Backstroke", Back},
                                                                {"Breast", Breast},
                                                                {"Brst", Breast},
                                                                {"BR", Breast},
                                                                {"breaststroke", Breast},
                                                                {"Fly", Fly},
                                                                {"Butterfly", Fly},
                                                                {"FL", Fly},
                                                                {"IM", IM},
                                                                {"Individual Medley", IM},
                                                                {"Free Relay", FreeRelay},
                                                                {"free-relay", FreeRelay},
                                                                {"FRR", FreeRelay},
                                                                {"Medley Relay", MedleyRelay},
                                                                {"MR", MedleyRelay},
                                                                {"med-r", MedleyRelay}};
    for (const auto& [typed, key] : cases)
        EXPECT_EQ(db::stroke::keyOfName(typed), key) << typed;
}

TEST(TypedNames, UnknownNamesAreRefusedWithTheAcceptedOnes) {
    // One refused input: the text typed, whether it goes to the stroke lookup (true) or the course
    // lookup (false), and the start of the message expected after "text: ".
    struct Case {
        std::string typed;
        bool stroke;
        const char* accepted;
    };
    // The message check only tests how the text begins. "use Free" therefore passes when the full
    // list of strokes follows, just as the longer expected texts do.
    const std::vector<Case> cases = {
        {"xyz", true, "use Free, Back, Breast, Fly, IM, Free Relay or Medley Relay"},
        {"", true, "use Free, Back, Breast, Fly, IM, Free Relay or Medley Relay"},
        // The file-code rule reads these as freestyle; a user typing them means something else.
        {"Freedom", true, "use Free"},
        {"Relay", true, "use Free"},
        {"MILES", false, "use YDS, LCM or SCM"},
        {"", false, "use YDS, LCM or SCM"},
        {"LC", false, "use YDS, LCM or SCM"}};
    for (const auto& c : cases) {
        try {
            // The conditional runs whichever lookup the case names, and its result is not kept.
            // Reaching the next line means the text was taken.
            c.stroke ? db::stroke::keyOfName(c.typed) : db::course::keyOfName(c.typed);
            ADD_FAILURE() << c.typed << " was taken";
        } catch (const db::InputError& e) {
            EXPECT_EQ(e.field(), c.stroke ? "stroke" : "course");
            // missing() stays false even for empty text, so an empty name counts as a wrong value,
            // not an absent one.
            EXPECT_FALSE(e.missing());
            // rfind at position 0 tests that the message starts with "typed: accepted"; for "xyz"
            // the message must start with "xyz: use Free, Back, ...". For empty text it starts
            // with ": use ...".
            EXPECT_EQ(std::string(e.what()).rfind(c.typed + ": " + c.accepted, 0), 0u) << e.what();
        }
    }
}

// failureText puts the database file and ": " before a DbError's text, but not when the file name
// is empty. It leaves other exceptions' text as it is.
TEST(FailureText, DatabaseErrorsNameTheDatabaseFile) {
    EXPECT_EQ(db::failureText(db::DbError("the disk is full"), "swim.mdb"), "swim.mdb: the disk is full");
    EXPECT_EQ(db::failureText(db::DbError("the disk is full"), ""), "the disk is full");
    // Other failures name their own file already.
    EXPECT_EQ(db::failureText(std::runtime_error("meet.mt4: no such meet file"), "swim.mdb"),
              "meet.mt4: no such meet file");
}

} // namespace
} // namespace wavelog::test
