// What the report commands share: reading the meet file they walk and the course option.
#pragma once

#include "db/Value.h"
#include "meetfile/Meet.h"

#include <string>

namespace wavelog::db {
class dBase;
}

namespace wavelog::cli {

// 1, 2 or 3 for YDS, LCM or SCM in any letter case; throws CliError naming the option otherwise.
db::Key courseOption(const std::string& text, const std::string& optionName = "--course");

// Reads a meet description file; throws CliError "FILE: why" when it is missing or yields no
// events.
meetfile::Meet readMeetFile(const std::string& path, db::dBase& db);

// The course key a meet selects: its course text YDS, LCM or SCM; any other text keeps yards.
db::Key meetCourseKey(const meetfile::Meet& meet);

} // namespace wavelog::cli
