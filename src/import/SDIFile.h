// An SDIF result file as the import dialog uses it: the meet heading read when the file is chosen,
// and the import of its results into the results database.
#pragma once

#include "db/Date.h"
#include "db/Value.h"
#include "import/ImportOptions.h"
#include "import/ImportSummary.h"
#include "import/SdifHeading.h"

#include <string>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::import {

class ImportInteraction;

class SDIFile {
public:
    // Reads records up to the first B1 and takes the heading from it; a file without one leaves the
    // name and location empty and the date and course as they were. Throws ImportError when the
    // file cannot be read.
    void readMeet(const std::string& path);

    std::string Meetname() const { return m_heading.name; }
    std::string MeetLocation() const { return m_heading.location; }
    db::Date getDate() const { return m_heading.date; }
    // "YDS", "LCM", "SCM", or empty text when the file gave no course.
    std::string getMeetCourse() const;
    const SdifHeading& heading() const { return m_heading; }

    // Stores the file's results in the meet that the options name (found, or added with the date
    // read by readMeet; the file is read first when readMeet has not read it), through the import
    // frame. Runs inside the caller's transaction and does not commit. Throws ImportError when the
    // file cannot be read or a record cannot be stored (the caller rolls back).
    ImportSummary Import(db::dBase& db, const std::string& path, const ImportOptions& options,
                         ImportInteraction& interaction);

private:
    SdifHeading m_heading;
    std::string m_path;
};

} // namespace wavelog::import
