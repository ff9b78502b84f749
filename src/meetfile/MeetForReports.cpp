/*
 * Wraps Meet for the report code, turning a missing file or an empty event list into a
 * MeetFileError, and places the files written for a meet next to its meet file.
 */
#include "meetfile/MeetForReports.h"

#include <filesystem>
#include <system_error>

namespace wavelog::meetfile {

Meet readMeetForReports(const std::string& path, db::dBase& db) {
    std::error_code error;
    // The error_code form does not throw; a missing path and a folder both fail the test.
    if (!std::filesystem::is_regular_file(path, error))
        throw MeetFileError(path + ": no such meet file");
    Meet meet;
    meet.setDB(db);
    meet.readMeet(path);
    if (meet.numEvents() == 0) {
        if (meet.problems().empty())
            throw MeetFileError(path + ": the meet file holds no events");
        // The reader's problems name the file already.
        throw MeetFileError(meet.problems().front());
    }
    return meet;
}

std::filesystem::path besideMeetFile(const std::filesystem::path& meetFile, const std::filesystem::path& name) {
    if (name.has_parent_path())
        return name;
    // With the meet file "meets/spring.mt4" and the name "keys.txt", the result is meets/keys.txt
    // under the working folder, as an absolute path.
    return std::filesystem::absolute(meetFile).parent_path() / name;
}

} // namespace wavelog::meetfile
