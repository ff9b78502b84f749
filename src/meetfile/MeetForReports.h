// Opening the meet file that the printed lists, the top-times pages and the zone entry walk: a file
// that is missing or gives no events is refused before any report is begun. And where the
// desktop program puts the files written for that meet.
#pragma once

#include "meetfile/Meet.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace wavelog::meetfile {

// A meet file that the reports cannot walk; what() names the file and says why.
class MeetFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The event list of the meet file at `path`, its course key taken through `db`. Throws
// MeetFileError "FILE: no such meet file" when there is no regular file there, and, when it gives
// no events, the reader's first problem or "FILE: the meet file holds no events".
Meet readMeetForReports(const std::string& path, db::dBase& db);

// Where a file written for the meet goes (the printed lists' key file, the zone entry file): a name
// without a folder goes into the meet file's folder, not into whatever folder the program was
// started from; a name with a folder stays as it is.
std::filesystem::path besideMeetFile(const std::filesystem::path& meetFile, const std::filesystem::path& name);

} // namespace wavelog::meetfile
