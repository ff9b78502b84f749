// What the report commands share: reading the meet file they walk, the course option, and the
// progress line shown on a terminal.
#pragma once

#include "db/Value.h"
#include "import/Meet.h"

#include <functional>
#include <string>

namespace wavelog::db {
class dBase;
}

namespace wavelog::cli {

// 1, 2 or 3 for YDS, LCM or SCM in any letter case; throws CliError naming the option otherwise.
db::Key courseOption(const std::string& text, const std::string& optionName = "--course");

// Reads a meet description file; throws CliError "FILE: why" when it is missing or yields no
// events.
import::Meet readMeetFile(const std::string& path, db::dBase& db);

// The course key a meet selects: its course text YDS, LCM or SCM; any other text keeps yards.
db::Key meetCourseKey(const import::Meet& meet);

// Shows each text on one rewritten stderr line when stderr is a terminal; does nothing otherwise.
// Call the returned function with an empty text to clear the line at the end.
std::function<void(const std::string&)> progressLine();

} // namespace wavelog::cli
