// A new database is ready for any import from its first moment: the unattached club, the courses in
// key order, and nothing left of a file it replaced.
#include "people/NewDatabase.h"

#include "db/Codes.h"
#include "db/dBase.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace wavelog::people::test {
namespace {

std::vector<std::string> column(db::dBase& db, const char* sql) {
    std::vector<std::string> values;
    for (auto rows = db.openRecord(sql); !rows.eof(); rows.moveNext())
        values.push_back(rows.text("v"));
    return values;
}

TEST(NewDatabase, HoldsTheUnattachedClubAndTheCoursesAndReplacesAnOldFile) {
    wavelog::test::TempDir dir;
    const std::string base = (dir / "district").string();
    {
        db::dBase db;
        createNewDatabase(db, base);
        db.execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES ('OLD', 'Gone by the next creation')");
    }
    db::dBase db;
    createNewDatabase(db, base);
    EXPECT_EQ(db.getPath(), base + ".mdb");
    EXPECT_EQ(column(db, "SELECT ClubCode || ' ' || ClubName AS v FROM Clubs ORDER BY ClubKey"),
              std::vector<std::string>{"UN Unattached"});
    EXPECT_EQ(column(db, "SELECT courseName AS v FROM Course ORDER BY Coursekey"), db::course::names());
    EXPECT_EQ(db::course(db).findKey("LCM"), db::CourseKey::LCM);
}

} // namespace
} // namespace wavelog::people::test
