#include "cli/ReportSupport.h"

#include "cli/CliContext.h"
#include "db/Codes.h"
#include "db/InputError.h"

#include <filesystem>

namespace wavelog::cli {

db::Key courseOption(const std::string& text, const std::string& optionName) {
    try {
        return db::course::keyOfName(text);
    } catch (const db::InputError& e) {
        throw CliError(optionName + " " + e.what());
    }
}

// Spelled out from wavelog:: on purpose: clang-format 14 reads a line that starts with "import" as a
// module import and mangles the function that follows.
wavelog::meetfile::Meet readMeetFile(const std::string& path, db::dBase& db) {
    if (!std::filesystem::is_regular_file(path))
        throw CliError(path + ": no such meet file");
    meetfile::Meet meet;
    meet.setDB(db);
    meet.readMeet(path);
    if (meet.numEvents() == 0) {
        if (meet.problems().empty())
            throw CliError(path + ": the meet file holds no events");
        // The reader's problems name the file already.
        throw CliError(meet.problems().front());
    }
    return meet;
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
