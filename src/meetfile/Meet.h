// The event list of a meet description file (".mt4" text or ".mt6" settings-file form): its heading
// and its events, which the printed lists, the top-times pages and the zone entry walk.
#pragma once

#include "db/Date.h"
#include "db/Value.h"
#include "meetfile/clsEvents.h"

#include <string>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::meetfile {

class Meet {
public:
    // The session is used only for the course key; without one the three seeded courses are known.
    void setDB(db::dBase& db) { m_db = &db; }

    // Reads the file (MeetFile), replacing everything read before. A file with the extension mt6
    // (any letter case) is read as a settings-file form, any other as the text form with its
    // "Kelp 4.0" header line. Nothing is thrown: a file that is missing, of the older text form
    // without the header line, or of neither form gives a meet with no events, and problems() says
    // why. Events are known by their number: a second event of a number already read is left out;
    // so are blank events of the text form.
    void readMeet(const std::string& path);

    const std::string& Meetname() const { return m_name; }
    const std::string& Location() const { return m_location; }
    // Invalid (all zero) when the file held no readable date.
    const db::Date& MeetDate() const { return m_date; }
    const std::string& getCourse() const { return m_course; }
    // The course key of the course text; 0 when the text names no course.
    db::Key getCourseKey() const;

    int numEvents() const { return static_cast<int>(m_events.size()); }
    // The event at a 1-based position; nullptr outside 1..numEvents().
    const clsEvents* getEvent(int position) const;

    // The walk: firstevent() then nextEvent() while hasMoreEvents(). Both return nullptr only for a
    // meet without events. The last event is returned twice when the walk starts over a single
    // event; callers that must not see it twice count with numEvents().
    const clsEvents* firstevent();
    const clsEvents* nextEvent();
    bool hasMoreEvents() const { return m_more; }

    // What made the reading take less than the file promised (missing file, unknown layout, a
    // settings file without its Meet section, a date that is no date), one plain sentence each.
    const std::vector<std::string>& problems() const { return m_problems; }

    // At most this many events are read, whatever a settings file's EventCount says.
    static constexpr int maxEvents = 999;

private:
    void clear();
    void addEvent(clsEvents event);

    db::dBase* m_db = nullptr;
    std::string m_name;
    std::string m_location;
    db::Date m_date;
    std::string m_course;
    std::vector<clsEvents> m_events;
    std::vector<std::string> m_problems;
    int m_position = 1;
    bool m_more = false;
};

} // namespace wavelog::meetfile
