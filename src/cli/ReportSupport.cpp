#include "cli/ReportSupport.h"

#include "cli/CliContext.h"
#include "db/Codes.h"
#include "text/TextCase.h"

#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace wavelog::cli {

db::Key courseOption(const std::string& text, const std::string& optionName) {
    for (db::Key key : {db::CourseKey::YDS, db::CourseKey::LCM, db::CourseKey::SCM})
        if (text::equalsNoCase(db::course::name(key), text))
            return key;
    throw CliError(optionName + " " + text + ": use YDS, LCM or SCM");
}

import::Meet readMeetFile(const std::string& path, db::dBase& db){
    if (!std::filesystem::is_regular_file(path)) throw CliError(path + ": no such meet file");
import::Meet meet;
meet.setDB(db);
meet.readMeet(path);
if (meet.numEvents() == 0) {
    const std::string why = meet.problems().empty() ? "the meet file holds no events" : meet.problems().front();
    throw CliError(path + ": " + why);
}
return meet;
} // namespace wavelog::cli

db::Key meetCourseKey(const import::Meet& meet) {
    const std::string& course = meet.getCourse();
    if (course == "LCM")
        return db::CourseKey::LCM;
    if (course == "SCM")
        return db::CourseKey::SCM;
    return db::CourseKey::YDS;
}

std::function<void(const std::string&)> progressLine() {
    if (!isatty(STDERR_FILENO))
        return [](const std::string&) {};
    return [](const std::string& text) {
        std::cerr << "\r\033[K" << text << std::flush;
        if (text.empty())
            std::cerr << std::flush;
    };
}

} // namespace wavelog::cli
