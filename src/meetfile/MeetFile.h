// The reader of the meet program's meet description file, in both its forms: the ".mt4" text
// (with the "Kelp 4.0" header line, or the older form without it) and the ".mt6" settings file.
// It gives the heading, the sessions and every event as the file writes it; the event list of
// the reports (Meet) and the event table of the meet-file import each take from it what they use.
#pragma once

#include "db/Date.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wavelog::meetfile {

struct MeetSession {
    std::string name; // at most 25 characters
    int lastEvent = 0;
    std::string sex; // one character
};

// How the file was read. None: missing or unreadable; Unknown: a text file of neither text form.
// Nothing is taken from either.
enum class MeetLayout { None, Unknown, Headed, Older, Settings };

struct MeetFileHeading {
    MeetLayout layout = MeetLayout::None;
    std::string name;
    std::string location;
    std::optional<db::Date> date; // nullopt when the file's date is no date
    std::string course;           // as the file writes it
    std::string distanceUnit;     // "YD" for YDS, "M" for SCM and LCM (any letter case), else empty
    std::string meetType;         // settings form only: "AgeGroup" unless the file says otherwise
    std::vector<MeetSession> sessions;
    int numEvents = 0;
};

// One event as the file writes it. Ages, distance and the number are 16-bit in the meet program:
// a value that is no number or out of that range reads as 0.
struct MeetFileEvent {
    std::string number; // as written; the older form has none and takes the position as signed text
    std::string sex;    // the first character, trimmed and in capitals; empty when none is given
    int minage = 0;
    int maxage = 0;
    int distance = 0;
    std::string stroke; // as written ("Free", "Butterfly", "FREE RELAY", ...)
    float slowcut = 0;  // packed swim times
    float fastcut = 0;
    bool finals = false;
    std::string links;    // the headed text form only, the whole line
    std::string ageClass; // the settings form only: "AgeGroup" unless the file says otherwise
    bool blank = false;   // text form: every item of the event was empty
};

class MeetFile {
public:
    // Reads the file, replacing everything read before. The extension mt6 after the last dot (any
    // letter case) means the settings form, any other the text form; at most maxEvents events are
    // read, and a file with more says so in problems(). Returns false, with the reason in
    // problems(), when the file is missing, cannot be read, or is of neither form (a settings file
    // without its Meet section, whose defaults are still taken; a text file with neither the
    // header line nor a course where older files have it). Nothing is thrown.
    bool read(const std::string& path, int maxEvents);

    const MeetFileHeading& heading() const { return m_heading; }
    const std::vector<MeetFileEvent>& events() const { return m_events; }
    // One plain sentence per problem, each naming the file.
    const std::vector<std::string>& problems() const { return m_problems; }

    // A meet date as meet files write it: an eight-digit yyyymmdd number, or a date text
    // (month-day-year with "/" or "-", or yyyy-mm-dd), between '#' marks or not. nullopt when it is
    // neither.
    static std::optional<db::Date> readDateText(std::string_view text);

    // The leading number rounded to a whole number when it fits 16 bits, as the meet program holds
    // event numbers, ages and distances; nullopt otherwise.
    static std::optional<int> smallNumber(std::string_view text);

    // The settings form when the extension after the last dot of the file name is mt6.
    static bool isSettingsForm(const std::string& path);

private:
    bool readText(const std::string& path, int maxEvents);
    bool readSettings(const std::string& path, int maxEvents);

    MeetFileHeading m_heading;
    std::vector<MeetFileEvent> m_events;
    std::vector<std::string> m_problems;
};

} // namespace wavelog::meetfile
