// The smallest district the report commands have something to say about: one club, one meet, one
// girl with one 50 free, and the zone meet file beside it in the test's folder.
#pragma once

#include "db/Schema.h"
#include "db/dBase.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <string>

namespace wavelog::cli::test {

// Writes ROOT.mdb and zone.mt4 into the folder.
inline void makeOneSwimDistrict(const std::filesystem::path& folder, const std::string& root) {
    db::dBase db;
    db.createDB((folder / root).string());
    db::Schema::createAll(db);
    db.execute("INSERT INTO Clubs (ClubCode, ClubName) VALUES ('AAA', 'Sharks')");
    db.execute("INSERT INTO Meets (MeetName, MeetDate, CourseKey) VALUES ('Spring Open', '2013-03-02', 1)");
    db.execute("INSERT INTO Swimmers (Firstname, Lastname, Sex, Birthday, ClubKey, Initials) "
               "VALUES ('Ann', 'Archer', 'F', '2001-03-01', 1, 'AA')");
    db.execute("INSERT INTO Events (StrokeKey, Distance, CourseKey, SwimmerKey, MeetKey, ClubKey, SwimTime, "
               "SplitEventKey) VALUES (1, 50, 1, 1, 1, 1, 29.87, 0)");
    std::filesystem::copy_file(wavelog::test::testDataDir() / "meet-reports" / "zone.mt4", folder / "zone.mt4");
}

} // namespace wavelog::cli::test
