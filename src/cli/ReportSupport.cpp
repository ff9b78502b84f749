#include "cli/ReportSupport.h"

#include "cli/CliContext.h"
#include "db/Codes.h"
#include "db/InputError.h"

namespace wavelog::cli {

db::Key courseOption(const std::string& text, const std::string& optionName) {
    try {
        return db::course::keyOfName(text);
    } catch (const db::InputError& e) {
        throw CliError(optionName + " " + e.what());
    }
}

db::Key meetCourseKey(const meetfile::Meet& meet) {
    try {
        return db::course::keyOfName(meet.getCourse());
    } catch (const db::InputError&) {
        // The lists of a meet file whose course is none of the three have always been in yards.
        return db::CourseKey::YDS;
    }
}

} // namespace wavelog::cli
