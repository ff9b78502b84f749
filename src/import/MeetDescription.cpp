/*
 * Reads a meet description through meetfile::MeetFile and turns its events into a table that
 * entries index by 1-based position, keeping the file's heading and problems. read() clears all
 * state, trims the path and may add the extension, then copies each event in file order. Number
 * and links are cut to their widths. The stroke comes from the Strokes lookup for a settings-form
 * file, or otherwise from strokeCode. strokeCode carries the previous event's stroke forward when
 * a name is unknown. event() and the accessors give the result afterwards, and strokeCode needs no
 * instance.
 */
#include "import/MeetDescription.h"

#include "db/Codes.h"
#include "settings/file.h"
#include "text/TextCase.h"

namespace wavelog::import {

db::Key MeetDescription::strokeCode(std::string_view stroke, db::Key previous) {
    const std::string upper = text::toUpper(stroke);
    // Only the first three capitals decide, so "Freestyle" and "FREE" both give 1; the two-letter
    // head "IM" matches only a text that is exactly "IM" in any case.
    const std::string head = upper.substr(0, 3);
    if (head == "FRE")
        return upper == "FREE RELAY" ? 6 : 1;
    // Butterfly is the name the event list knows for fly as well.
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
    // No known head: "X" after a breaststroke event gives 3, and an unknown first event gives 0.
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
    // Blanks go before the dot test, so "SPRING  " becomes "SPRING.mt4".
    while (!path.empty() && path.back() == ' ')
        path.pop_back();
    if (settings::file(path).getName().find('.') == std::string::npos)
        path += ".mt4";
    m_path = path;
    meetfile::MeetFile file;
    const bool ok = file.read(path, maxEvents);
    // Problems are copied before the result is checked, so a failed read still reports its
    // reasons.
    m_problems = file.problems();
    if (!ok)
        return false;
    m_heading = file.heading();
    const bool settingsForm = m_heading.layout == meetfile::MeetLayout::Settings;
    db::Key previous = 0;
    for (const meetfile::MeetFileEvent& read : file.events()) {
        MeetEventRow e;
        e.number = text::leftChars(read.number, 6);
        e.sex = read.sex;
        e.minage = read.minage;
        e.maxage = read.maxage;
        e.distance = read.distance;
        // A text file's stroke of no known name is the stroke of the event before it.
        e.strokeKey = settingsForm ? db::stroke::getStrokeKey(read.stroke) : strokeCode(read.stroke, previous);
        // Carried for every row, settings form included.
        previous = e.strokeKey;
        e.slowcut = read.slowcut;
        e.fastcut = read.fastcut;
        e.finals = read.finals;
        e.links = text::leftChars(read.links, 80);
        m_events.push_back(std::move(e));
    }
    return true;
}

} // namespace wavelog::import
