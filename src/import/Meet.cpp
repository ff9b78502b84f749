/*
 * Reads a meet file into a name, location, date, course and a list of events numbered from 1. A
 * name whose last extension is MT6 is read as a settings file with a [Meet] section and per-event
 * sections, and any other name is read as a text file that begins with a fixed header line.
 * Problems are gathered in m_problems rather than thrown, so a partly unreadable file still yields
 * what was read. firstevent and nextEvent then step a 1-based cursor through the events.
 */
#include "import/Meet.h"

#include "db/AgeGroup.h"
#include "db/Codes.h"
#include "db/Dates.h"
#include "import/MeetFileBytes.h"
#include "settings/Profile.h"
#include "settings/file.h"
#include "text/Cp1252.h"
#include "text/TextCase.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

namespace wavelog::import {
namespace {

// The first line must match exactly: the "\r" is stripped but blanks are not trimmed.
constexpr std::string_view textHeader = "Kelp 4.0";
constexpr std::string_view sessionsLabel = "Sessions:";

// The lines of a meet file without their line ends; nullopt, with the reason in `problem`, when it
// cannot be one or cannot be read.
std::optional<std::vector<std::string>> readLines(const std::string& path, std::string& problem) {
    const auto read = MeetFileBytes::read(path, problem);
    if (!read)
        return std::nullopt;
    const std::string& bytes = *read;
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Lines are split on "\n" with a trailing "\r" dropped, and each line is converted from
    // CP-1252 to UTF-8. A final newline adds no empty line, so "a\nb\n" gives ["a", "b"].
    while (start < bytes.size()) {
        auto end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(text::cp1252ToUtf8(line));
        start = end + 1;
    }
    return lines;
}

// Event numbers, ages and distances are 16-bit in the meet program; a value beyond that range is
// as unreadable as a word.
std::optional<int> smallNumber(std::string_view line) {
    const auto value = Meet::leadingNumber(line);
    // The bounds allow half a unit beyond the 16-bit range before rounding. For example, 32767.4
    // rounds to 32767, while 32767.6 is refused.
    if (!value || *value < -32768.5 || *value > 32767.5)
        return std::nullopt;
    return static_cast<int>(std::lround(*value));
}

bool hasSection(const std::vector<std::string>& lines, std::string_view section) {
    for (const auto& line : lines) {
        const std::string trimmed = text::trimBlanks(line);
        // A header matches with blanks inside the brackets and in any case, so "[ meet ]" counts
        // as the Meet section.
        if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']' &&
            text::equalsNoCase(text::trimBlanks(std::string_view(trimmed).substr(1, trimmed.size() - 2)), section))
            return true;
    }
    return false;
}

// The extension after the LAST dot: a name like "spring.2001.mt6" is still a settings-file form.
std::string lastExtension(const std::string& path) {
    const std::string name = settings::file(path).getName();
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

} // namespace

std::optional<db::Date> Meet::readDateText(std::string_view text) {
    std::string trimmed = text::trimBlanks(text);
    // Dates written by a program's Write # statement come between '#' marks.
    if (trimmed.size() >= 2 && trimmed.front() == '#' && trimmed.back() == '#')
        trimmed = text::trimBlanks(std::string_view(trimmed).substr(1, trimmed.size() - 2));
    // Eight digits are read as yyyymmdd, so "20010315" becomes 2001-03-15. An invalid date such as
    // "20011345" gives nullopt without trying the other formats.
    if (trimmed.size() == 8 && trimmed.find_first_not_of("0123456789") == std::string::npos) {
        const long n = std::strtol(trimmed.c_str(), nullptr, 10);
        const db::Date date{static_cast<int>(n / 10000), static_cast<int>(n % 10000 / 100), static_cast<int>(n % 100)};
        if (date.valid())
            return date;
        return std::nullopt;
    }
    db::Dates dates;
    if (dates.setStringDate(trimmed))
        return dates.getDate();
    return std::nullopt;
}

std::optional<double> Meet::leadingNumber(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    std::size_t j = i;
    if (j < line.size() && (line[j] == '-' || line[j] == '+'))
        ++j;
    const std::size_t digitsStart = j;
    // The span may hold several dots, and strtod then reads only its valid prefix. For example, "
    // -12.5 sec" gives -12.5, "1.2.3" gives 1.2, and "-" or "." gives nullopt.
    while (j < line.size() && (std::isdigit(static_cast<unsigned char>(line[j])) || line[j] == '.'))
        ++j;
    const std::string number(line.substr(i, j - i));
    if (j == digitsStart || number.find_first_of("0123456789") == std::string::npos)
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    if (end == number.c_str())
        return std::nullopt;
    return value;
}

void Meet::clear() {
    m_name.clear();
    m_location.clear();
    m_date = db::Date{};
    m_course.clear();
    m_events.clear();
    m_problems.clear();
    // The cursor starts at 1 because event positions are 1-based.
    m_position = 1;
    m_more = false;
}

void Meet::readMeet(const std::string& path) {
    clear();
    // The extension is compared after upper-casing, so ".mt6" counts too.
    if (text::toUpper(lastExtension(path)) == "MT6")
        readSettings(path);
    else
        readText(path);
    m_position = 1;
}

void Meet::addEvent(clsEvents event) {
    // The course is set before the duplicate check, and the first event of a given number is kept.
    event.setCourse(m_course);
    // Events are known by their number; a second event of a number already read is left out.
    for (const auto& held : m_events)
        if (held.Eventnumber() == event.Eventnumber())
            return;
    m_events.push_back(std::move(event));
}

void Meet::readText(const std::string& path) {
    std::string problem;
    const auto lines = readLines(path, problem);
    if (!lines) {
        m_problems.push_back(problem);
        return;
    }
    if (lines->empty() || (*lines)[0] != textHeader) {
        m_problems.push_back(path + ": not a meet file (the first line is not \"Kelp 4.0\")");
        return;
    }
    std::size_t next = 1;
    // Past the end of the file a line reads as nothing, so every value concerned keeps its default.
    auto line = [&]() -> std::optional<std::string> {
        if (next >= lines->size()) {
            ++next;
            return std::nullopt;
        }
        return (*lines)[next++];
    };
    if (auto name = line())
        m_name = text::trimBlanks(*name);
    if (auto location = line())
        m_location = text::trimBlanks(*location);
    // The date is the fourth line of the file, after the header, name and location, which is what
    // the message names.
    if (auto dateLine = line()) {
        if (auto date = readDateText(*dateLine))
            m_date = *date;
        else
            m_problems.push_back(path + ": line 4: \"" + *dateLine + "\" is not a date");
    }
    if (auto courseLine = line())
        m_course = text::trimBlanks(text::toUpper(*courseLine));
    // Older files put the first event straight after the course: the line read here is lost then.
    if (auto sessions = line(); sessions && sessions->starts_with(sessionsLabel)) {
        // "Sessions:" is nine characters, so the count is read from the eleventh character on. For
        // example, "Sessions: 2" skips four lines.
        const auto count = sessions->size() > 10 ? leadingNumber(std::string_view(*sessions).substr(10)) : std::nullopt;
        // Each session is a name line and a "last event, sex" line; nothing of them is kept.
        for (long s = 0; count && s < *count && next < lines->size(); ++s)
            next += 2;
    }
    // Each event is ten lines in this order: number, sex, minimum age, maximum age, distance,
    // stroke, slow cut, fast cut, final and links. An unreadable numeric line keeps the event's
    // default, and an event cut short by the end of the file keeps defaults for the missing lines.
    while (next < lines->size()) {
        clsEvents event;
        bool anyText = false;
        auto field = [&]() {
            auto value = line();
            if (value && !text::trimBlanks(*value).empty())
                anyText = true;
            return value;
        };
        if (auto v = field(); v && smallNumber(*v))
            event.setEventnumber(*smallNumber(*v));
        if (auto v = field())
            event.setSex(*v);
        if (auto v = field(); v && smallNumber(*v))
            event.setMinage(*smallNumber(*v));
        if (auto v = field(); v && smallNumber(*v))
            event.setMaxage(*smallNumber(*v));
        if (auto v = field(); v && smallNumber(*v))
            event.setDistance(*smallNumber(*v));
        if (auto v = field())
            event.setStroke(*v);
        if (auto v = field(); v && leadingNumber(*v))
            event.setSlowcut(static_cast<float>(*leadingNumber(*v)));
        if (auto v = field(); v && leadingNumber(*v))
            event.setFastcut(static_cast<float>(*leadingNumber(*v)));
        // Any nonzero number marks the event as a final.
        if (auto v = field(); v && leadingNumber(*v))
            event.setFinal(*leadingNumber(*v) != 0);
        if (auto v = field())
            event.setLinks(*v);
        // Blank lines at the end of a file that an editor touched are no event.
        if (anyText)
            addEvent(std::move(event));
    }
}

void Meet::readSettings(const std::string& path) {
    // The existence check comes first so that a missing file gets its own message. The lines are
    // read only to check for the [Meet] section.
    if (!settings::file(path).exists()) {
        m_problems.push_back(path + ": the meet file does not exist");
        return;
    }
    std::string problem;
    const auto lines = readLines(path, problem);
    if (!lines) {
        m_problems.push_back(problem);
        return;
    }
    if (!hasSection(*lines, "Meet"))
        m_problems.push_back(path + ": the meet file has no [Meet] section");
    const settings::Profile profile(path);
    auto get = [&](std::string_view section, std::string_view key, std::string_view fallback) {
        return text::cp1252ToUtf8(profile.getProfile(section, key, fallback));
    };
    m_name = get("Meet", "Name", "");
    // When there is no Date key, the default is today's date written month-day-year, which
    // readDateText accepts.
    const std::string dateText = get("Meet", "Date", db::monthDayYear(db::localToday()));
    if (auto date = readDateText(dateText))
        m_date = *date;
    else
        m_problems.push_back(path + ": [Meet] Date \"" + dateText + "\" is not a date");
    m_location = get("Meet", "Location", "here");
    m_course = get("Meet", "SeedCourse", db::course::name(db::CourseKey::YDS));
    const std::string meetType = get("Meet", "MeetType", "AgeGroup");
    // An unreadable or missing EventCount gives 0 events, and anything above maxSettingsEvents is
    // reported and capped.
    const auto count = smallNumber(get("Meet", "EventCount", "0")).value_or(0);
    if (count > maxSettingsEvents)
        m_problems.push_back(path + ": EventCount " + std::to_string(count) + " is more than " +
                             std::to_string(maxSettingsEvents) + " events; the rest are not read");
    for (int position = 1; position <= std::min(count, maxSettingsEvents); ++position) {
        const std::string section = "Event" + signedText(position);
        clsEvents event;
        event.setSex(get(section, "Sex", "F"));
        // Name defaults to the event's position, and an unreadable name gives event number 0.
        event.setEventnumber(smallNumber(get(section, "Name", std::to_string(position))).value_or(0));
        event.setDistance(smallNumber(get(section, "Distance", "100")).value_or(0));
        event.setStroke(get(section, "Stroke", "free"));
        // Ages are read only for age-group events. A maxage of 25 is mapped to the senior maximum,
        // and Senior classes or meets set only the maximum, while any other meet type or class
        // leaves both ages at their defaults.
        if (meetType == "AgeGroup") {
            const std::string ageClass = get(section, "AgeClass", "AgeGroup");
            if (ageClass == "AgeGroup") {
                event.setMinage(smallNumber(get(section, "Minage", "0")).value_or(0));
                const int maxage = smallNumber(get(section, "Maxage", "0")).value_or(0);
                event.setMaxage(maxage == 25 ? db::AgeGroup::Senior_Max() : maxage);
            } else if (ageClass == "Senior") {
                event.setMaxage(db::AgeGroup::Senior_Max());
            }
        } else if (meetType == "Senior") {
            event.setMaxage(db::AgeGroup::Senior_Max());
        }
        // The key names the course read above, so cut keys for any other course are not read.
        event.setSlowcut(static_cast<float>(leadingNumber(get(section, "SlowCut " + m_course, "0")).value_or(0)));
        event.setFastcut(static_cast<float>(leadingNumber(get(section, "FastCut " + m_course, "0")).value_or(0)));
        // Only the exact text "true" marks a final, and a missing key counts as true.
        event.setFinal(get(section, "Finals", "true") == "true");
        addEvent(std::move(event));
    }
}

db::Key Meet::getCourseKey() const {
    // With a database the course table is used for the look-up; without one only an exact course
    // name gives a key.
    if (m_db)
        return db::course(*m_db).findKey(m_course);
    return db::course::keyOfExactName(m_course);
}

const clsEvents* Meet::getEvent(int position) const {
    // Positions are 1-based, so position 0 or one past the last gives nullptr.
    if (position < 1 || position > numEvents())
        return nullptr;
    return &m_events[static_cast<std::size_t>(position - 1)];
}

// The cursor is set to event 1, moved to 2 when there are more events, and m_more is set even when
// no events exist.
const clsEvents* Meet::firstevent() {
    m_position = 1;
    m_more = true;
    const clsEvents* event = getEvent(m_position);
    if (m_position < numEvents())
        ++m_position;
    return event;
}

// With three events, firstevent returns event 1 and later calls return events 2 and then 3, the
// last of which clears m_more. Any further call returns event 3 again.
const clsEvents* Meet::nextEvent() {
    const clsEvents* event = getEvent(m_position);
    if (m_position < numEvents())
        ++m_position;
    else
        m_more = false;
    return event;
}

} // namespace wavelog::import
