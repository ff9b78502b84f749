#include "meetfile/Meet.h"

#include "db/AgeGroup.h"
#include "db/Codes.h"
#include "meetfile/MeetFile.h"
#include "text/TextCase.h"

namespace wavelog::meetfile {
namespace {

// The ages of a settings-file event: an age-group meet takes the event's ages (a maximum of 25 is
// the open group) or, for a senior event, the senior range; a senior meet the senior range for
// every event; any other meet type gives no ages.
void setSettingsAges(clsEvents& event, const MeetFileEvent& read, const std::string& meetType) {
    if (meetType == "AgeGroup") {
        if (read.ageClass == "AgeGroup") {
            event.setMinage(read.minage);
            event.setMaxage(read.maxage == 25 ? db::AgeGroup::Senior_Max() : read.maxage);
        } else if (read.ageClass == "Senior") {
            event.setMaxage(db::AgeGroup::Senior_Max());
        }
    } else if (meetType == "Senior") {
        event.setMaxage(db::AgeGroup::Senior_Max());
    }
}

} // namespace

void Meet::clear() {
    m_name.clear();
    m_location.clear();
    m_date = db::Date{};
    m_course.clear();
    m_events.clear();
    m_problems.clear();
    m_position = 1;
    m_more = false;
}

void Meet::readMeet(const std::string& path) {
    clear();
    MeetFile file;
    file.read(path, maxEvents);
    m_problems = file.problems();
    const MeetFileHeading& heading = file.heading();
    if (heading.layout == MeetLayout::Older || heading.layout == MeetLayout::Unknown) {
        // The older text form numbers no events and names no location: the lists are not made from it.
        m_problems = {path + ": not a meet file (the first line is not \"Kelp 4.0\")"};
        return;
    }
    if (heading.layout == MeetLayout::None)
        return;
    const bool settingsForm = heading.layout == MeetLayout::Settings;
    m_name = heading.name;
    m_location = heading.location;
    m_date = heading.date.value_or(db::Date{});
    m_course = settingsForm ? heading.course : text::trimBlanks(text::toUpper(heading.course));
    for (const MeetFileEvent& read : file.events()) {
        // Blank lines between events that an editor left are no event.
        if (read.blank)
            continue;
        clsEvents event;
        event.setEventnumber(MeetFile::smallNumber(read.number).value_or(0));
        event.setSex(read.sex);
        if (settingsForm) {
            setSettingsAges(event, read, heading.meetType);
        } else {
            event.setMinage(read.minage);
            event.setMaxage(read.maxage);
        }
        event.setDistance(read.distance);
        event.setStroke(read.stroke);
        event.setSlowcut(read.slowcut);
        event.setFastcut(read.fastcut);
        event.setFinal(read.finals);
        event.setLinks(read.links);
        addEvent(std::move(event));
    }
}

void Meet::addEvent(clsEvents event) {
    event.setCourse(m_course);
    // Events are known by their number; a second event of a number already read is left out.
    for (const auto& held : m_events)
        if (held.Eventnumber() == event.Eventnumber())
            return;
    m_events.push_back(std::move(event));
}

db::Key Meet::getCourseKey() const {
    if (m_db)
        return db::course(*m_db).findKey(m_course);
    return db::course::keyOfExactName(m_course);
}

const clsEvents* Meet::getEvent(int position) const {
    if (position < 1 || position > numEvents())
        return nullptr;
    return &m_events[static_cast<std::size_t>(position - 1)];
}

const clsEvents* Meet::firstevent() {
    m_position = 1;
    m_more = true;
    const clsEvents* event = getEvent(m_position);
    if (m_position < numEvents())
        ++m_position;
    return event;
}

const clsEvents* Meet::nextEvent() {
    const clsEvents* event = getEvent(m_position);
    if (m_position < numEvents())
        ++m_position;
    else
        m_more = false;
    return event;
}

} // namespace wavelog::meetfile
