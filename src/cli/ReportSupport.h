// What the report commands share: the course option and the course of the meet file they walk.
#pragma once

#include "db/Value.h"
#include "meetfile/Meet.h"

#include <string>

namespace wavelog::cli {

// 1, 2 or 3 for YDS, LCM or SCM in any letter case; throws CliError naming the option otherwise.
db::Key courseOption(const std::string& text, const std::string& optionName = "--course");

// The course key a meet selects: its course text YDS, LCM or SCM; any other text keeps yards.
db::Key meetCourseKey(const meetfile::Meet& meet);

} // namespace wavelog::cli
