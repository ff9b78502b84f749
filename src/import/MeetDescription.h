// The meet description file as the meet-file import takes it (read by meetfile::MeetFile): the
// heading the import dialog shows and the event table that entries of the record files point into
// by position. Unlike the reports' event list, the import takes older ".mt4" files without the
// "Kelp 4.0" header line too, keeps every event at its position, and takes a settings file's ages
// as written.
#pragma once

#include "db/Value.h"
#include "meetfile/MeetFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace wavelog::import {

// One event of the table. Stroke codes 1-8 are the Strokes keys; 9-12 (float, walk, unattached,
// assist) have no stroke row.
struct MeetEventRow {
    std::string number; // at most 6 characters
    std::string sex;    // one capital
    int minage = 0;
    int maxage = 0;
    int distance = 0;
    db::Key strokeKey = 0;
    float slowcut = 0;
    float fastcut = 0;
    bool finals = false;
    std::string links; // at most 80 characters
};

using meetfile::MeetFileHeading;

class MeetDescription {
public:
    // Entries can name events 1 to 249 only.
    static constexpr int maxEvents = 249;

    // Reads the file: a name without a dot gets ".mt4"; the extension mt6 (any letter case) means
    // the settings-file form. Returns false, with the reason in problems(), when the file is
    // missing, cannot be read, or is of neither form (a settings file without its Meet section,
    // a text file with neither the header line nor a course where older files have it).
    bool read(std::string path);

    const MeetFileHeading& heading() const { return m_heading; }
    const std::vector<MeetEventRow>& events() const { return m_events; }
    // The event at a 1-based position; nullptr outside the table.
    const MeetEventRow* event(int position) const;
    // The file name read last, with ".mt4" appended where that was done.
    const std::string& path() const { return m_path; }
    const std::vector<std::string>& problems() const { return m_problems; }

    // The stroke code of a ".mt4" stroke text; a text of no known stroke takes the code of the
    // event before it (`previous`).
    static db::Key strokeCode(std::string_view text, db::Key previous);

private:
    std::string m_path;
    MeetFileHeading m_heading;
    std::vector<MeetEventRow> m_events;
    std::vector<std::string> m_problems;
};

} // namespace wavelog::import
