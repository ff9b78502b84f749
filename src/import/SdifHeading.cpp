/*
 * Builds a heading on an earlier one: name and location are cleared, and the date and course are
 * kept unless the first B1 replaces them with valid values. Whether the file starts with an A0 is
 * taken from a peek at its first record.
 */
#include "import/SdifHeading.h"

#include "import/SdifFields.h"
#include "import/SdifReader.h"
#include "text/TextCase.h"

namespace wavelog::import {

SdifHeading readSdifHeading(const std::string& path, const SdifHeading& before) {
    SdifHeading heading = before;
    heading.found = false;
    heading.name.clear();
    heading.location.clear();
    SdifReader reader(path);
    heading.startsWithA0 = reader.peekRecord() && reader.current().is("A0");
    while (reader.readRecord()) {
        const SdifRecord& b1 = reader.current();
        if (!b1.is("B1"))
            continue;
        heading.found = true;
        heading.name = text::trimBlanks(b1.text(sdif::B1::meetName));
        const std::string city = text::trimBlanks(b1.text(sdif::B1::city));
        const std::string state = text::trimBlanks(b1.text(sdif::B1::state));
        // A location is written when either part is given, so a B1 with only the state "CA" gives
        // ", CA".
        if (!city.empty() || !state.empty())
            heading.location = city + ", " + state;
        if (const auto date = SdifFields::meetDate(b1.raw(sdif::B1::startDate)))
            heading.date = *date;
        if (const auto course = SdifFields::meetCourse(b1))
            heading.courseKey = *course;
        // The loop stops at the first B1, so later B1 records leave the heading unchanged.
        break;
    }
    return heading;
}

} // namespace wavelog::import
