// Fuzzes the meet description reader through both of its users, each in both forms: the reports'
// event list Meet and the import's MeetDescription, on the input written once as ".mt4" text and
// once as an ".mt6" settings file.
#include "FuzzFolder.h"
#include "import/MeetDescription.h"
#include "meetfile/Meet.h"

#include <cstdlib>
#include <string>

namespace {

using wavelog::import::MeetDescription;
using wavelog::meetfile::clsEvents;
using wavelog::meetfile::Meet;

void expect(bool holds) {
    if (!holds)
        std::abort();
}

void walkEvents(const std::string& path) {
    Meet meet;
    meet.readMeet(path);
    (void)meet.getCourseKey();
    if (meet.MeetDate().year != 0)
        expect(meet.MeetDate().valid());
    expect(meet.numEvents() <= 32768 * 2);
    int seen = 0;
    const clsEvents* event = meet.firstevent();
    expect((event == nullptr) == (meet.numEvents() == 0));
    while (event && seen <= meet.numEvents()) {
        (void)event->eventName();
        (void)event->AgeString();
        (void)event->strokeName();
        event = meet.hasMoreEvents() ? meet.nextEvent() : nullptr;
        ++seen;
    }
    // The walk ends: at most every event and the last one again.
    expect(seen <= meet.numEvents() + 1);
    expect(meet.getEvent(0) == nullptr && meet.getEvent(meet.numEvents() + 1) == nullptr);
}

void readDescription(const std::string& path) {
    MeetDescription description;
    const bool ok = description.read(path);
    expect(ok || !description.problems().empty());
    expect(static_cast<int>(description.events().size()) <= MeetDescription::maxEvents);
    expect(description.heading().numEvents == static_cast<int>(description.events().size()));
    if (const auto& date = description.heading().date)
        expect(date->valid());
    for (const auto& session : description.heading().sessions)
        expect(session.sex.size() <= 4); // one character of up to four UTF-8 bytes
    for (const auto& e : description.events())
        expect(e.sex.size() <= 4 && e.links.size() <= 80 * 4);
    expect(description.event(0) == nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const char* name : {"MEET.mt4", "MEET.mt6"}) {
        const std::string path = wavelog::fuzz::writeInput(name, data, size).string();
        walkEvents(path);
        readDescription(path);
    }
    return 0;
}
