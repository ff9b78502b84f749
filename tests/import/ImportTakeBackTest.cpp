// Deleting an imported meet takes the import back: the district is then as it was before the import,
// every row of every table, including the swimmers, relay team rows and club the import added and
// the nickname it filled in; what another meet still names stays.
#include "db/ImportRecord.h"
#include "db/MeetList.h"
#include "import/SdifImportFixture.h"
#include "people/Clubs.h"

namespace wavelog::import::test {
namespace {

const std::string kB1 = b1("Spring Meet", "Lexington", "KY", "03152025", 'Y');

class ImportTakeBackTest : public SdifImportTest {
protected:
    ImportTakeBackTest() {
        abc = club("ABC", "Abc Aquatics");
        for (const char* first : {"ANN", "BEA", "CAT"})
            swimmer("KID", first, abc);
        newberry = swimmer("NEWBERRY", "NORA", abc);
        options.meetName = "Spring Meet";
    }

    // A swimmer not found (NEWBY), one of a club the district does not know (taken as unattached),
    // and a relay whose team row the import adds.
    std::vector<std::string> file() {
        return {a0(),
                kB1,
                c1("KVABC"),
                d0({.name = "NEWBY, NORA A", .distance = 200, .finals = "2:10.00", .birth = "03152011", .sex = 'F'}),
                g0("NEWBY, NORA A", 4, {"30.00", "1:03.00", "1:37.00", "2:10.00"}, 'F'),
                e0(200, '7', "2:01.00"),
                f0("NEWBY, NORA A", "03152011", 'F', ""),
                g0("KID, ANN", 4, {}, 'F'),
                g0("KID, BEA", 4, {}, 'F'),
                g0("KID, CAT", 4, {}, 'F'),
                c1("KVXYZ"),
                d0({.name = "STRANGER, SAM", .distance = 100, .finals = "1:10.00", .birth = "01012010", .sex = 'M'})};
    }

    db::Key importFile(const std::string& path) {
        SDIFile sdif;
        sdif.readMeet(path);
        const auto result = ImportRun::run(db, interaction, path, [&] {
            // As both front ends do: the club UN is added inside the import when it is needed.
            if (interaction.unattached)
                people::Clubs(db).ensureUnattached();
            return sdif.Import(db, path, options, interaction);
        });
        return result.summary.meetKey;
    }

    db::Key abc = 0;
    db::Key newberry = 0;
};

TEST_F(ImportTakeBackTest, DeletingTheMeetLeavesTheDistrictAsBeforeTheImport) {
    for (const bool assign : {true, false}) {
        SCOPED_TRACE(assign ? "NEWBY assigned to NEWBERRY" : "NEWBY added at Close");
        interaction.unattached = true;
        interaction.match = [&](MatchingSession& s) {
            if (assign)
                s.assign(0, newberry);
        };
        const std::string before = dump();
        const db::Key meet = importFile(write(file()));
        ASSERT_NE(meet, 0);
        ASSERT_GT(count("Swimmers"), 4) << "the import added no swimmer row";
        ASSERT_EQ(count("Clubs", "ClubCode = 'UN'"), 1);
        ASSERT_EQ(count("Swimmers", "Lastname = 'STRANGER'"), 1);
        if (assign) {
            ASSERT_EQ(count("Swimmers", "Nickname = 'NORA A'"), 1);
        }

        const auto planned = db::MeetList::count(db, meet);
        EXPECT_EQ(planned.swimmers, count("Swimmers") - 4);
        const auto done = db::MeetList::remove(db, meet);
        EXPECT_EQ(done.swimmers, planned.swimmers);
        EXPECT_EQ(dump(), before);
        EXPECT_EQ(count("ImportAdded"), 0);
    }
}

TEST_F(ImportTakeBackTest, SwimmerAnotherMeetNamesStaysAndARolledBackImportRecordsNothing) {
    options.addUnmatched = true;
    interaction.unattached = true;
    const db::Key first = importFile(write(file()));
    const std::string newby = "(SELECT SwimmerKey FROM Swimmers WHERE Lastname = 'NEWBY')";
    ASSERT_EQ(count("Swimmers", "Lastname = 'NEWBY'"), 1);

    // A meet typed by hand gives NEWBY a swim of its own.
    db.execute("INSERT INTO Meets (MeetName, MeetDate, CourseKey) VALUES ('Typed', '2025-04-01', 1)");
    const db::Key typed = db.lastInsertKey();
    db.execute("INSERT INTO Events (MeetKey, SwimmerKey, StrokeKey, Distance, CourseKey, SwimTime) VALUES (?1, " +
                   newby + ", 1, 50, 1, 31.0)",
               typed);

    // An import answered No records nothing.
    interaction.confirm = false;
    options.meetName = "Other Meet";
    importFile(write(file(), "other.cl2"));
    EXPECT_EQ(count("ImportAdded", "MeetKey <> " + std::to_string(first)), 0);

    EXPECT_EQ(db::MeetList::count(db, first).swimmers, count("Swimmers") - 5);
    db::MeetList::remove(db, first);
    EXPECT_EQ(count("Swimmers", "Lastname = 'NEWBY'"), 1);
    EXPECT_EQ(count("Swimmers", "Lastname = 'STRANGER'"), 0);
    EXPECT_EQ(count("Events", "MeetKey = " + std::to_string(typed)), 1);
}

TEST_F(ImportTakeBackTest, SwimmersRegisteredOrEditedSinceTheImportStayAndAreNamed) {
    options.addUnmatched = true;
    interaction.unattached = true;
    const db::Key meet = importFile(write(file()));
    const long added = count("Swimmers") - 4;
    ASSERT_GE(added, 3) << "NEWBY, STRANGER and a relay team row";
    // A registration update lists NEWBY (address, birthday, registration year); STRANGER's town is
    // typed in the swimmer details.
    db.execute("UPDATE Swimmers SET Address = '1 Pool Rd', Birthday = '2011-03-15', RegYear = '2025' WHERE "
               "Lastname = 'NEWBY'");
    db.execute("UPDATE Swimmers SET Town = 'Lexington' WHERE Lastname = 'STRANGER'");

    const auto planned = db::MeetList::count(db, meet);
    EXPECT_EQ(planned.swimmers, added - 2) << "the question counts only what goes";
    ASSERT_EQ(planned.keptSwimmers.size(), 2u);
    EXPECT_NE(planned.keptSwimmers[0].find("NEWBY"), std::string::npos) << planned.keptSwimmers[0];
    EXPECT_NE(planned.keptSwimmers[1].find("STRANGER"), std::string::npos) << planned.keptSwimmers[1];

    const auto done = db::MeetList::remove(db, meet);
    EXPECT_EQ(done.swimmers, added - 2);
    EXPECT_EQ(done.keptSwimmers, planned.keptSwimmers);
    EXPECT_EQ(count("Swimmers", "Lastname = 'NEWBY' AND RegYear = '2025'"), 1);
    EXPECT_EQ(count("Swimmers", "Lastname = 'STRANGER' AND Town = 'Lexington'"), 1);
    EXPECT_EQ(count("Swimmers"), 6);
    EXPECT_EQ(count("Events", "MeetKey = " + std::to_string(meet)), 0);
}

} // namespace
} // namespace wavelog::import::test
