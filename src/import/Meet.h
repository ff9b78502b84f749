// A meet description file of the meet-manager program (".mt4" text or ".mt6" settings-file form)
// read into its heading and its list of events, which the event lists and top-times pages walk.
#pragma once

#include "db/Date.h"
#include "db/Value.h"
#include "import/clsEvents.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::import {

class Meet {
public:
    // The session is used only for the course key; without one the three seeded courses are known.
    void setDB(db::dBase& db) { m_db = &db; }

    // Reads the file, replacing everything read before. A file with the extension mt6 (any letter
    // case) is read as a settings-file form, any other as the text form. Nothing is thrown: a file
    // that is missing or of neither form gives a meet with no events, and problems() says why.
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

    // A meet date as meet files write it: an eight-digit yyyymmdd number, or a date text
    // (month-day-year with "/" or "-", or yyyy-mm-dd). nullopt when it is neither.
    static std::optional<db::Date> readDateText(std::string_view text);

    // The number at the beginning of a line (blanks before it and a sign allowed), as the text
    // layout's number lines are read; nullopt when the line does not begin with one.
    static std::optional<double> leadingNumber(std::string_view line);

    // At most this many events are read from a settings-file form, whatever its EventCount says.
    static constexpr int maxSettingsEvents = 999;

private:
    void clear();
    void readText(const std::string& path);
    void readSettings(const std::string& path);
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

} // namespace wavelog::import
