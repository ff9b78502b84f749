/*
 * Reads a meet description file into a heading, a list of sessions and a list of events. The
 * extension decides the form: the text form is parsed item by item with FieldReader, and the
 * settings form is read key by key through settings::Profile. read() clears the three results,
 * checks that the file exists and hands over to one reader. Each reader gets the bytes through
 * MeetFileBytes, fills m_heading and m_events, and adds one sentence per problem to m_problems.
 * Values that the meet program holds in 16 bits pass through within16Bits, so an unreadable or
 * out-of-range value becomes 0 at the caller.
 */
#include "meetfile/MeetFile.h"

#include "db/Codes.h"
#include "db/Date.h"
#include "db/Dates.h"
#include "meetfile/FieldReader.h"
#include "meetfile/MeetFileBytes.h"
#include "settings/Profile.h"
#include "settings/file.h"
#include "text/Cp1252.h"
#include "text/SignedText.h"
#include "text/TextCase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace wavelog::meetfile {
namespace {

// Compared with the whole first field: any other text, even the same letters in another case,
// makes the file the older form or none.
constexpr std::string_view textHeader = "Kelp 4.0";
constexpr std::string_view sessionsLabel = "Sessions:";

// Event numbers, ages and distances are 16-bit in the meet program; a value beyond that range is
// as unreadable as a word.
std::optional<int> within16Bits(std::optional<double> value) {
    // A missing number and one outside the range both give nullopt, which callers turn into 0:
    // "40000" gives nullopt, while "12.4" rounds to 12.
    if (!value || *value < -32768.5 || *value > 32767.5)
        return std::nullopt;
    return static_cast<int>(std::lround(*value));
}

int smallNumberOr0(std::string_view text) {
    return MeetFile::smallNumber(text).value_or(0);
}

std::string sexCode(std::string_view value) {
    // Capitals first, then blanks trimmed, then the first character: " female" gives "F", and an
    // empty value gives an empty code.
    return text::leftChars(text::trimBlanks(text::toUpper(value)), 1);
}

std::string distanceUnit(const std::string& course) {
    // The course is put in capitals before the exact-name lookup, so "yds" gives "YD"; readText
    // takes an empty result as the sign of a file that is no meet file.
    switch (db::course::keyOfExactName(text::toUpper(course))) {
    case db::CourseKey::YDS:
        return "YD";
    case db::CourseKey::LCM:
    case db::CourseKey::SCM:
        return "M";
    default:
        return {};
    }
}

// A section line "[Meet]", blanks inside and around the brackets and the letter case aside.
bool hasSection(const std::string& bytes, std::string_view section) {
    std::istringstream in(bytes);
    std::string line;
    while (std::getline(in, line)) {
        // Lines are split at '\n'; the '\r' of a CRLF line end is dropped so that the closing
        // bracket is the last character.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string trimmed = text::trimBlanks(line);
        // The text between the brackets is trimmed and compared without case, so "[ meet ]"
        // matches "Meet".
        if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']' &&
            text::equalsNoCase(text::trimBlanks(std::string_view(trimmed).substr(1, trimmed.size() - 2)), section))
            return true;
    }
    return false;
}

std::string dateProblem(const std::string& path, const std::string& dateText) {
    return path + ": the meet date \"" + dateText + "\" is not a date";
}

} // namespace

std::optional<db::Date> MeetFile::readDateText(std::string_view text) {
    std::string trimmed = text::trimBlanks(text);
    // Dates written by a program's Write # statement come between '#' marks.
    if (trimmed.size() >= 2 && trimmed.front() == '#' && trimmed.back() == '#')
        trimmed = text::trimBlanks(std::string_view(trimmed).substr(1, trimmed.size() - 2));
    // Eight digits are read as yyyymmdd: 20010315 gives year 2001, month 3, day 15. An eight-digit
    // text that makes no valid date gives nullopt without trying the text forms.
    if (trimmed.size() == 8 && trimmed.find_first_not_of("0123456789") == std::string::npos) {
        const long n = std::strtol(trimmed.c_str(), nullptr, 10);
        const db::Date date{static_cast<int>(n / 10000), static_cast<int>(n % 10000 / 100), static_cast<int>(n % 100)};
        if (date.valid())
            return date;
        return std::nullopt;
    }
    // Any other text goes to db::Dates, and its date is taken only when setStringDate accepts the
    // text.
    db::Dates dates;
    if (dates.setStringDate(trimmed))
        return dates.getDate();
    return std::nullopt;
}

std::optional<int> MeetFile::smallNumber(std::string_view text) {
    return within16Bits(FieldReader::leadingNumber(text));
}

bool MeetFile::isSettingsForm(const std::string& path) {
    // The extension after the LAST dot: a name like "spring.2001.mt6" is still a settings file.
    const std::string name = settings::file(path).getName();
    const auto dot = name.rfind('.');
    return dot != std::string::npos && text::equalsNoCase(name.substr(dot + 1), "mt6");
}

bool MeetFile::read(const std::string& path, int maxEvents) {
    // All three results are reset first, so a missing file leaves layout None and no events from
    // an earlier read.
    m_heading = {};
    m_events.clear();
    m_problems.clear();
    if (!settings::file(path).exists()) {
        m_problems.push_back(path + ": the meet file does not exist");
        return false;
    }
    const bool ok = isSettingsForm(path) ? readSettings(path, maxEvents) : readText(path, maxEvents);
    // Counts every event kept, blank text-form events included.
    m_heading.numEvents = static_cast<int>(m_events.size());
    return ok;
}

bool MeetFile::readText(const std::string& path, int maxEvents) {
    std::string problem;
    auto bytes = MeetFileBytes::read(path, problem);
    if (!bytes) {
        m_problems.push_back(problem);
        return false;
    }
    FieldReader reader{std::move(*bytes)};
    // The first item decides the form: it is the header text itself or, in older files, the meet
    // name.
    const std::string first = reader.field().value_or("");
    const bool headed = first == textHeader;
    if (headed) {
        // After the header, the name and the location are whole lines, so any commas in them are
        // kept.
        m_heading.name = text::trimBlanks(reader.line().value_or(""));
        m_heading.location = text::trimBlanks(reader.line().value_or(""));
    } else {
        // Older files begin with the meet name: no header, no location, no sessions.
        m_heading.name = first;
    }
    const std::string dateText = reader.field().value_or("");
    m_heading.date = readDateText(dateText);
    m_heading.course = reader.field().value_or("");
    m_heading.distanceUnit = distanceUnit(m_heading.course);
    // Without the header line only the course tells a meet file from any other text file.
    if (!headed && m_heading.distanceUnit.empty()) {
        m_problems.push_back(path + ": not a meet file (no \"Kelp 4.0\" header line and no course YDS, LCM or SCM)");
        // The heading is emptied again, so that the name and date already read are not taken from
        // a file of neither form.
        m_heading = {};
        m_heading.layout = MeetLayout::Unknown;
        return false;
    }
    m_heading.layout = headed ? MeetLayout::Headed : MeetLayout::Older;
    // A date problem is noted only once the file is taken as a meet file; reading goes on with no
    // date.
    if (!m_heading.date)
        m_problems.push_back(dateProblem(path, dateText));
    if (headed) {
        // A sixth line that is no sessions line is consumed all the same: older files put the
        // first event straight after the course.
        const std::string sessions = reader.field().value_or("");
        // The label is nine characters long, and the count is read from index 10 on: "Sessions: 3"
        // gives 3. Any other line gives no count and so no sessions.
        const auto count = sessions.starts_with(sessionsLabel) && sessions.size() > 10
                               ? FieldReader::leadingNumber(std::string_view(sessions).substr(10))
                               : std::nullopt;
        // The count is compared as read, not rounded, and reading stops early at the end of the
        // file.
        for (long s = 0; count && s < *count && !reader.atEnd(); ++s) {
            MeetSession session;
            // The session name is a whole line cut to 25 characters, the last event is a number,
            // and the sex is the first character of a field.
            session.name = text::leftChars(reader.line().value_or(""), 25);
            session.lastEvent = within16Bits(reader.number()).value_or(0);
            session.sex = text::leftChars(reader.field().value_or(""), 1);
            m_heading.sessions.push_back(std::move(session));
        }
    }
    // Past the end of the file an item reads as nothing: the event's remaining values keep their
    // defaults and the event is still taken.
    for (int i = 1; i <= maxEvents && !reader.onlyBlanksLeft(); ++i) {
        // Clears the flag so that the call after the event's items reports on this event alone.
        reader.takeSawText();
        MeetFileEvent e;
        // Older files write no event number, so the position (1, 2, ...) is taken as the number.
        e.number = headed ? reader.field().value_or("") : text::signedText(i);
        e.sex = sexCode(reader.field().value_or(""));
        e.minage = within16Bits(reader.number()).value_or(0);
        e.maxage = within16Bits(reader.number()).value_or(0);
        e.distance = within16Bits(reader.number()).value_or(0);
        e.stroke = reader.field().value_or("");
        e.slowcut = static_cast<float>(reader.number().value_or(0));
        e.fastcut = static_cast<float>(reader.number().value_or(0));
        if (headed) {
            // A nonzero number means finals: 1 gives true, and a missing item reads as 0 and gives
            // false.
            e.finals = reader.number().value_or(0) != 0;
            e.links = reader.line().value_or("");
        }
        // An event whose items held nothing but blanks is still kept but marked blank;
        // Meet::readMeet leaves it out.
        e.blank = !reader.takeSawText();
        m_events.push_back(std::move(e));
    }
    // Text left after maxEvents events means the file held more; this is noted, but the read still
    // returns true.
    if (!reader.onlyBlanksLeft())
        m_problems.push_back(path + ": more than " + std::to_string(maxEvents) + " events; the rest are not read");
    return true;
}

bool MeetFile::readSettings(const std::string& path, int maxEvents) {
    std::string problem;
    const auto bytes = MeetFileBytes::read(path, problem);
    if (!bytes) {
        m_problems.push_back(problem);
        return false;
    }
    // Without its Meet section a settings file is no meet file; its defaults are still taken, so
    // that the event list shows what an empty meet shows.
    const bool ok = hasSection(*bytes, "Meet");
    if (!ok)
        m_problems.push_back(path + ": the meet file has no [Meet] section");
    m_heading.layout = MeetLayout::Settings;
    const settings::Profile profile(path);
    // Each value is read with its fallback and turned from Windows-1252 into UTF-8.
    auto get = [&](std::string_view section, std::string_view key, std::string_view fallback) {
        return text::cp1252ToUtf8(profile.getProfile(section, key, fallback));
    };
    m_heading.name = get("Meet", "Name", "");
    // A missing Date key falls back to today's date, written month-day-year.
    const std::string dateText = get("Meet", "Date", db::monthDayYear(db::localToday()));
    m_heading.date = readDateText(dateText);
    if (!m_heading.date)
        m_problems.push_back(dateProblem(path, dateText));
    m_heading.location = get("Meet", "Location", "here");
    m_heading.course = get("Meet", "SeedCourse", db::course::name(db::CourseKey::YDS));
    m_heading.distanceUnit = distanceUnit(m_heading.course);
    m_heading.meetType = get("Meet", "MeetType", "AgeGroup");
    // A count that is no number or is beyond 16 bits reads as 0, as does a missing key; then no
    // events are read.
    const int count = smallNumberOr0(get("Meet", "EventCount", "0"));
    if (count > maxEvents)
        m_problems.push_back(path + ": EventCount " + std::to_string(count) + " is more than " +
                             std::to_string(maxEvents) + " events; the rest are not read");
    // Reads the event sections from position 1 up to the smaller of EventCount and maxEvents; a
    // negative count reads none.
    for (int position = 1; position <= std::min(count, maxEvents); ++position) {
        const std::string section = "Event" + text::signedText(position);
        MeetFileEvent e;
        e.sex = sexCode(get(section, "Sex", "F"));
        e.number = get(section, "Name", std::to_string(position));
        e.distance = smallNumberOr0(get(section, "Distance", "100"));
        e.stroke = get(section, "Stroke", "free");
        e.ageClass = get(section, "AgeClass", "AgeGroup");
        e.minage = smallNumberOr0(get(section, "Minage", "0"));
        e.maxage = smallNumberOr0(get(section, "Maxage", "0"));
        // The cut keys carry the course text: with course YDS the keys are "SlowCut YDS" and
        // "FastCut YDS".
        e.slowcut = static_cast<float>(
            FieldReader::leadingNumber(get(section, "SlowCut " + m_heading.course, "0")).value_or(0));
        e.fastcut = static_cast<float>(
            FieldReader::leadingNumber(get(section, "FastCut " + m_heading.course, "0")).value_or(0));
        // Only the exact text "true" means finals; "True" or "1" give false.
        e.finals = get(section, "Finals", "true") == "true";
        m_events.push_back(std::move(e));
    }
    // ok is false only when the Meet section is missing; a bad date alone leaves it true.
    return ok;
}

} // namespace wavelog::meetfile
