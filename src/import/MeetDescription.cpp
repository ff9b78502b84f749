#include "import/MeetDescription.h"

#include "db/Codes.h"
#include "db/Date.h"
#include "import/Meet.h"
#include "import/MeetFileBytes.h"
#include "import/clsEvents.h"
#include "settings/Profile.h"
#include "settings/file.h"
#include "text/Cp1252.h"
#include "text/TextCase.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace wavelog::import {
namespace {

// Reads a text file the way the meet program wrote it with Write # and Print #: delimited fields
// (ending at a comma or a line end, leading blanks skipped, double quotes around a field that may
// hold commas), number fields (ending at a blank too), and whole lines.
class FieldReader {
public:
    explicit FieldReader(std::string bytes) : m_bytes(std::move(bytes)) {}

    bool atEnd() const { return m_pos >= m_bytes.size(); }

    // True when only blanks and line ends are left: an editor's trailing empty lines are no event.
    bool onlyBlanksLeft() const { return m_bytes.find_first_not_of(" \t\r\n", m_pos) == std::string::npos; }

    std::optional<std::string> field() {
        if (atEnd())
            return std::nullopt;
        skipBlanks();
        std::string value;
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == '"') {
            const auto close = m_bytes.find('"', m_pos + 1);
            const auto end = close == std::string::npos ? m_bytes.size() : close;
            value = m_bytes.substr(m_pos + 1, end - m_pos - 1);
            m_pos = std::min(m_bytes.size(), end + 1);
            skipToDelimiter(false);
        } else {
            const auto end = m_bytes.find_first_of(",\r\n", m_pos);
            value = m_bytes.substr(m_pos, (end == std::string::npos ? m_bytes.size() : end) - m_pos);
            m_pos = end == std::string::npos ? m_bytes.size() : end;
            value = text::trimBlanks(value);
        }
        consumeDelimiter();
        return text::cp1252ToUtf8(value);
    }

    // nullopt at the end of the file or when the field does not begin with a number.
    std::optional<double> number() {
        if (atEnd())
            return std::nullopt;
        skipBlanks();
        const auto end = m_bytes.find_first_of(" \t,\r\n", m_pos);
        const std::string value = m_bytes.substr(m_pos, (end == std::string::npos ? m_bytes.size() : end) - m_pos);
        m_pos = end == std::string::npos ? m_bytes.size() : end;
        skipToDelimiter(true);
        consumeDelimiter();
        return Meet::leadingNumber(value);
    }

    std::optional<std::string> line() {
        if (atEnd())
            return std::nullopt;
        const auto end = m_bytes.find_first_of("\r\n", m_pos);
        std::string value = m_bytes.substr(m_pos, (end == std::string::npos ? m_bytes.size() : end) - m_pos);
        m_pos = end == std::string::npos ? m_bytes.size() : end;
        consumeDelimiter();
        return text::cp1252ToUtf8(value);
    }

private:
    void skipBlanks() {
        while (m_pos < m_bytes.size() && (m_bytes[m_pos] == ' ' || m_bytes[m_pos] == '\t'))
            ++m_pos;
    }
    // After a quoted text or a number: blanks up to the comma or line end that ends the field.
    void skipToDelimiter(bool blanksOnly) {
        if (blanksOnly) {
            skipBlanks();
            return;
        }
        const auto end = m_bytes.find_first_of(",\r\n", m_pos);
        m_pos = end == std::string::npos ? m_bytes.size() : end;
    }
    void consumeDelimiter() {
        if (m_pos >= m_bytes.size())
            return;
        if (m_bytes[m_pos] == ',') {
            ++m_pos;
        } else if (m_bytes[m_pos] == '\r') {
            ++m_pos;
            if (m_pos < m_bytes.size() && m_bytes[m_pos] == '\n')
                ++m_pos;
        } else if (m_bytes[m_pos] == '\n') {
            ++m_pos;
        }
    }

    std::string m_bytes;
    std::size_t m_pos = 0;
};

std::optional<int> whole(std::optional<double> value) {
    if (!value || *value < -32768.5 || *value > 32767.5)
        return std::nullopt;
    return static_cast<int>(*value < 0 ? *value - 0.5 : *value + 0.5);
}

std::string distanceUnit(const std::string& course) {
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

bool hasMeetSection(const std::string& bytes) {
    std::istringstream in(bytes);
    std::string line;
    while (std::getline(in, line)) {
        const std::string trimmed = text::trimBlanks(text::trimBlanks(line).substr(0, line.find('\r')));
        if (text::equalsNoCase(trimmed, "[Meet]"))
            return true;
    }
    return false;
}

} // namespace

db::Key MeetDescription::strokeCode(std::string_view stroke, db::Key previous) {
    const std::string upper = text::toUpper(stroke);
    const std::string head = upper.substr(0, 3);
    if (head == "FRE")
        return upper == "FREE RELAY" ? 6 : 1;
    // Butterfly is the name the event-list reader knows for fly as well.
    if (head == "FLY" || head == "BUT")
        return 4;
    const struct {
        const char* head;
        db::Key code;
    } codes[] = {{"BRE", 3}, {"BAC", 2}, {"IM", 5},   {"REL", 6},  {"MED", 7},
                 {"DIV", 8}, {"FLO", 9}, {"WAL", 10}, {"UNA", 11}, {"ASS", 12}};
    for (const auto& c : codes)
        if (head == c.head)
            return c.code;
    return previous;
}

const MeetEventRow* MeetDescription::event(int position) const {
    if (position < 1 || position > static_cast<int>(m_events.size()))
        return nullptr;
    return &m_events[static_cast<std::size_t>(position - 1)];
}

bool MeetDescription::read(std::string path) {
    m_heading = {};
    m_events.clear();
    m_problems.clear();
    while (!path.empty() && path.back() == ' ')
        path.pop_back();
    const std::string name = settings::file(path).getName();
    if (name.find('.') == std::string::npos)
        path += ".mt4";
    m_path = path;
    const auto dot = name.rfind('.');
    const bool settingsForm = dot != std::string::npos && text::equalsNoCase(name.substr(dot + 1), "mt6");
    if (!settings::file(path).exists()) {
        m_problems.push_back(path + ": the meet file does not exist");
        return false;
    }
    const bool ok = settingsForm ? readSettings() : readText();
    m_heading.numEvents = static_cast<int>(m_events.size());
    return ok;
}

bool MeetDescription::readText() {
    std::string problem;
    auto bytes = MeetFileBytes::read(m_path, problem);
    if (!bytes) {
        m_problems.push_back(problem);
        return false;
    }
    FieldReader reader{std::move(*bytes)};
    const std::string first = reader.field().value_or("");
    const bool headed = first == "Kelp 4.0";
    if (headed) {
        m_heading.name = text::trimBlanks(reader.line().value_or(""));
        m_heading.location = text::trimBlanks(reader.line().value_or(""));
    } else {
        // Older files begin with the meet name: no header, no location, no sessions.
        m_heading.name = first;
    }
    const std::string dateText = reader.field().value_or("");
    m_heading.date = Meet::readDateText(dateText);
    m_heading.course = reader.field().value_or("");
    m_heading.distanceUnit = distanceUnit(m_heading.course);
    // Without the header line only the course tells a meet file from any other text file.
    if (!headed && m_heading.distanceUnit.empty()) {
        m_problems.push_back(m_path + ": not a meet file (no \"Kelp 4.0\" header line and no course YDS, LCM or SCM)");
        m_heading = {};
        return false;
    }
    if (!m_heading.date)
        m_problems.push_back(m_path + ": the meet date \"" + dateText + "\" is not a date");
    if (headed) {
        const std::string sessions = reader.field().value_or("");
        const auto count = sessions.size() > 10 ? Meet::leadingNumber(sessions.substr(10)) : std::nullopt;
        for (long s = 0; count && s < *count && !reader.atEnd(); ++s) {
            MeetSession session;
            session.name = text::leftChars(reader.line().value_or(""), 25);
            session.lastEvent = whole(reader.number()).value_or(0);
            session.sex = text::leftChars(reader.field().value_or(""), 1);
            m_heading.sessions.push_back(std::move(session));
        }
    }
    db::Key previous = 0;
    for (int i = 1; i <= maxEvents && !reader.onlyBlanksLeft(); ++i) {
        MeetEventRow e;
        e.number = headed ? text::leftChars(reader.field().value_or(""), 6) : signedText(i);
        e.sex = text::toUpper(text::leftChars(reader.field().value_or(""), 1));
        e.minage = whole(reader.number()).value_or(0);
        e.maxage = whole(reader.number()).value_or(0);
        e.distance = whole(reader.number()).value_or(0);
        e.strokeKey = previous = strokeCode(reader.field().value_or(""), previous);
        e.slowcut = static_cast<float>(reader.number().value_or(0));
        e.fastcut = static_cast<float>(reader.number().value_or(0));
        if (headed) {
            e.finals = reader.number().value_or(0) != 0;
            e.links = text::leftChars(reader.line().value_or(""), 80);
        }
        m_events.push_back(std::move(e));
    }
    if (!reader.onlyBlanksLeft())
        m_problems.push_back(m_path + ": more than " + std::to_string(maxEvents) + " events; the rest are not read");
    return true;
}

bool MeetDescription::readSettings() {
    std::string problem;
    const auto bytes = MeetFileBytes::read(m_path, problem);
    if (!bytes) {
        m_problems.push_back(problem);
        return false;
    }
    if (!hasMeetSection(*bytes)) {
        m_problems.push_back(m_path + ": the meet file has no [Meet] section");
        return false;
    }
    const settings::Profile profile(m_path);
    auto get = [&](std::string_view section, std::string_view key, std::string_view fallback) {
        return text::cp1252ToUtf8(profile.getProfile(section, key, fallback));
    };
    m_heading.name = get("Meet", "Name", "");
    const std::string dateText = get("Meet", "Date", db::monthDayYear(db::localToday()));
    m_heading.date = Meet::readDateText(dateText);
    if (!m_heading.date)
        m_problems.push_back(m_path + ": the meet date \"" + dateText + "\" is not a date");
    m_heading.location = get("Meet", "Location", "here");
    m_heading.course = get("Meet", "SeedCourse", db::course::name(db::CourseKey::YDS));
    m_heading.distanceUnit = distanceUnit(m_heading.course);
    const int count = whole(Meet::leadingNumber(get("Meet", "EventCount", "0"))).value_or(0);
    if (count > maxEvents)
        m_problems.push_back(m_path + ": EventCount " + std::to_string(count) + " is more than " +
                             std::to_string(maxEvents) + " events; the rest are not read");
    for (int position = 1; position <= std::min(count, maxEvents); ++position) {
        const std::string section = "Event" + signedText(position);
        MeetEventRow e;
        e.sex = text::toUpper(text::leftChars(text::trimBlanks(get(section, "Sex", "F")), 1));
        e.number = text::leftChars(get(section, "Name", std::to_string(position)), 6);
        e.distance = whole(Meet::leadingNumber(get(section, "Distance", "100"))).value_or(0);
        e.strokeKey = db::stroke::getStrokeKey(get(section, "Stroke", "free"));
        e.minage = whole(Meet::leadingNumber(get(section, "Minage", "0"))).value_or(0);
        e.maxage = whole(Meet::leadingNumber(get(section, "Maxage", "0"))).value_or(0);
        e.slowcut =
            static_cast<float>(Meet::leadingNumber(get(section, "SlowCut " + m_heading.course, "0")).value_or(0));
        e.fastcut =
            static_cast<float>(Meet::leadingNumber(get(section, "FastCut " + m_heading.course, "0")).value_or(0));
        e.finals = get(section, "Finals", "true") == "true";
        m_events.push_back(std::move(e));
    }
    return true;
}

} // namespace wavelog::import
