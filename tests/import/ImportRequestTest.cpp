// What both front ends share around an import: the checks that turn a request into options, and the
// run that rolls back an import which stored nothing or failed.
#include "import/ImportRequest.h"

#include "db/DbError.h"
#include "db/InputError.h"
#include "import/ImportError.h"
#include "import/SdifImportFixture.h"

#include <gtest/gtest.h>

namespace wavelog::import::test {
namespace {

// Builds on the SDIF import fixture, whose db, interaction, dump() and count() the tests below
// use.
class ImportRequestTest : public SdifImportTest {
protected:
    // Only the LSC is filled in, so every other typed field is empty and resolve has to take it
    // from the file's heading.
    ImportRequest request() {
        ImportRequest r;
        r.lsc = "KV";
        return r;
    }
    // The last field set to true marks a heading that must carry a date: with std::nullopt it is
    // refused as a missing "date", while the SDIF heading passes without one.
    const ImportFileHeading sdif{"Summer Open", "Lexington", "LCM", std::nullopt, false};
    const ImportFileHeading meetFile{"Dual Meet", "Lexington", "SCM", db::Date{2024, 6, 1}, true};
};

TEST_F(ImportRequestTest, TypedTextsWinOverTheFilesHeading) {
    ImportRequest r = request();
    // All typed texts are empty here, so name, location and course come from the heading and only
    // the LSC from the request.
    ImportOptions o = resolve(r, sdif, db);
    EXPECT_EQ(o.meetName, "Summer Open");
    EXPECT_EQ(o.location, "Lexington");
    EXPECT_EQ(o.courseKey, db::CourseKey::LCM);
    EXPECT_EQ(o.lsc, "KV");

    r.meetName = "Typed Name";
    r.location = "Typed, KY";
    r.course = "yds";
    // The typed date is read month first: "07-04-2024" becomes Date{2024, 7, 4}, and it replaces
    // the meet file's own 2024-06-01.
    r.date = "07-04-2024";
    r.meetTypeKey = 2;
    r.choice = ChoiceMode::Final;
    r.importSplits = true;
    o = resolve(r, meetFile, db);
    EXPECT_EQ(o.meetName, "Typed Name");
    EXPECT_EQ(o.location, "Typed, KY");
    EXPECT_EQ(o.courseKey, db::CourseKey::YDS);
    EXPECT_EQ(o.meetDate, (db::Date{2024, 7, 4}));
    EXPECT_EQ(o.meetTypeKey, 2);
    EXPECT_EQ(o.choice, ChoiceMode::Final);
    EXPECT_TRUE(o.importSplits);

    // A file without a course is taken as yards; a meet file's own date serves when none is typed.
    o = resolve(request(), {"Dual Meet", "Lexington", "", db::Date{2024, 6, 1}, true}, db);
    EXPECT_EQ(o.courseKey, db::CourseKey::YDS);
    EXPECT_EQ(o.meetDate, (db::Date{2024, 6, 1}));
}

// Each case edits a fresh request and expects an InputError naming the field. The missing flag is
// true for text that is absent or a single letter after trimming, and false for a value that is
// present but not usable.
TEST_F(ImportRequestTest, RefusalsNameTheFieldInTheDialogsOrder) {
    struct Case {
        const char* what;
        ImportFileHeading heading;
        std::function<void(ImportRequest&)> change;
        const char* field;
        bool missing;
    };
    const std::vector<Case> cases = {
        {"no location anywhere", {"Summer Open", "", "", {}, false}, [](ImportRequest&) {}, "location", true},
        {"one-letter location", sdif, [](ImportRequest& r) { r.location = " K "; }, "location", true},
        {"location before name", {"", "", "", {}, false}, [](ImportRequest&) {}, "location", true},
        {"one-letter name", sdif, [](ImportRequest& r) { r.meetName = "X"; }, "name", true},
        {"unknown course typed", sdif, [](ImportRequest& r) { r.course = "MILES"; }, "course", false},
        {"unknown course in the file",
         {"Summer Open", "Lexington", "XYZ", {}, false},
         [](ImportRequest&) {},
         "course",
         false},
        {"meet file without a date",
         {"Dual Meet", "Lexington", "SCM", std::nullopt, true},
         [](ImportRequest&) {},
         "date",
         true},
        {"date that is no date", meetFile, [](ImportRequest& r) { r.date = "31-31-2024"; }, "date", false},
        {"meet type the database lacks", sdif, [](ImportRequest& r) { r.meetTypeKey = 99; }, "meet-type", false},
        {"meet type 0", sdif, [](ImportRequest& r) { r.meetTypeKey = 0; }, "meet-type", false},
    };
    // A case that makes resolve return instead of throw is reported as accepted, so a check that
    // stops refusing fails here by name.
    for (const auto& c : cases) {
        ImportRequest r = request();
        c.change(r);
        try {
            resolve(r, c.heading, db);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const db::InputError& e) {
            EXPECT_EQ(e.field(), c.field) << c.what << ": " << e.what();
            EXPECT_EQ(e.missing(), c.missing) << c.what;
        }
    }
}

// Unlike resolve, which throws at its first refusal, textProblems collects every message. A text
// that is a single letter after trimming, such as " K " or "X", counts as not entered, while two
// letters such as "So" pass.
TEST_F(ImportRequestTest, TextProblemsListsBothChecksLocationFirst) {
    const std::vector<std::string> both = {"You must enter a meet location", "You must enter a meet name"};
    const struct {
        const char* name;
        const char* location;
        std::vector<std::string> expected;
    } cases[] = {
        {" ", " ", both},
        {"Summer Open", " K ", {both[0]}},
        {"X", "KY", {both[1]}},
        {"So", "KY", {}},
    };
    // With an empty heading only the typed texts can satisfy the checks.
    const ImportFileHeading none{"", "", "", std::nullopt, false};
    for (const auto& c : cases) {
        ImportRequest r = request();
        r.meetName = c.name;
        r.location = c.location;
        EXPECT_EQ(textProblems(r, none), c.expected) << "'" << c.name << "' '" << c.location << "'";
    }
    // Empty texts take the file's, as resolve does.
    EXPECT_TRUE(textProblems(request(), sdif).empty());
}

// Names are matched without regard to case; an unknown name throws InputError.
TEST_F(ImportRequestTest, TimeChoicesByName) {
    EXPECT_EQ(choiceModeOf("fastest"), ChoiceMode::Fastest);
    EXPECT_EQ(choiceModeOf("Prelim"), ChoiceMode::Prelim);
    EXPECT_EQ(choiceModeOf("FINAL"), ChoiceMode::Final);
    EXPECT_THROW(choiceModeOf("slowest"), db::InputError);
}

// The body writes a meet row as an importer would, then reports what it stored.
TEST_F(ImportRequestTest, RunRollsBackWhatStoredNothingAndAsksOtherwise) {
    // The snapshot is compared after each rolled-back run to show that not one row changed.
    const std::string before = dump();
    // body(swims) gives an importer callback that always inserts a Meets row and then reports the
    // given number of individual swims.
    auto body = [&](long swims) {
        return [this, swims] {
            db.execute("INSERT INTO Meets (MeetName) VALUES ('Summer Open')");
            ImportSummary s;
            s.individualSwims = swims;
            return s;
        };
    };
    interaction.confirm = true;
    // Zero swims rolls back even with confirm set, and nothingToStore tells the caller why.
    ImportRun::Result result = ImportRun::run(db, interaction, "meet.cl2", body(0));
    EXPECT_EQ(result.outcome, ImportRun::Outcome::RolledBack);
    EXPECT_TRUE(result.nothingToStore);
    EXPECT_EQ(dump(), before);

    interaction.confirm = false;
    // Swims were stored, but a declined confirmation still rolls the meet row back.
    result = ImportRun::run(db, interaction, "meet.cl2", body(3));
    EXPECT_EQ(result.outcome, ImportRun::Outcome::RolledBack);
    EXPECT_FALSE(result.nothingToStore);
    EXPECT_EQ(dump(), before);

    interaction.confirm = true;
    // Only stored swims together with a Yes commit; the summary is handed back and the one Meets
    // row stays.
    result = ImportRun::run(db, interaction, "meet.cl2", body(3));
    EXPECT_EQ(result.outcome, ImportRun::Outcome::Committed);
    EXPECT_EQ(result.summary.individualSwims, 3);
    EXPECT_EQ(count("Meets"), 1);
}

// A summary that carries a refusal is turned into a thrown ImportError after the callback returns,
// and the row it inserted is undone.
TEST_F(ImportRequestTest, RefusedFilesAndFailuresLeaveNothingAndSayWhy) {
    const std::string before = dump();
    auto refused = [&] {
        db.execute("INSERT INTO Meets (MeetName) VALUES ('Summer Open')");
        ImportSummary s;
        s.refusal = "Not a USS SDI File";
        return s;
    };
    try {
        ImportRun::run(db, interaction, "roster.txt", refused);
        ADD_FAILURE() << "a refused file ran";
    } catch (const ImportError& e) {
        // An ImportError is prefixed with the import file's name; a DbError below is prefixed with
        // the database's name instead.
        EXPECT_EQ(ImportRun::failureText(e, "swim.mdb"), "roster.txt: Not a USS SDI File (nothing was imported)");
    }
    EXPECT_EQ(dump(), before);

    auto failing = [&]() -> ImportSummary {
        db.execute("INSERT INTO Meets (MeetName) VALUES ('Summer Open')");
        throw db::DbError("the disk is full");
    };
    try {
        ImportRun::run(db, interaction, "meet.cl2", failing);
        ADD_FAILURE() << "a failed import ran";
    } catch (const db::DbError& e) {
        EXPECT_EQ(ImportRun::failureText(e, "swim.mdb"), "swim.mdb: the disk is full (nothing was imported)");
    }
    EXPECT_EQ(dump(), before);
}

} // namespace
} // namespace wavelog::import::test
