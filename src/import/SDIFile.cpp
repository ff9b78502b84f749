#include "import/SDIFile.h"

#include "db/Codes.h"
#include "import/ImportFrame.h"
#include "import/SdifFields.h"
#include "import/SdifImporter.h"
#include "import/SdifReader.h"
#include "text/TextCase.h"

namespace wavelog::import {

MeetHeading SDIFile::readHeading(const std::string& path, const MeetHeading& before) {
    MeetHeading heading = before;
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
        if (!city.empty() || !state.empty())
            heading.location = city + ", " + state;
        if (const auto date = SdifFields::meetDate(b1.raw(sdif::B1::startDate)))
            heading.date = *date;
        if (const auto course = SdifFields::meetCourse(b1))
            heading.courseKey = *course;
        break;
    }
    return heading;
}

void SDIFile::readMeet(const std::string& path) {
    m_heading = readHeading(path, m_heading);
    m_path = path;
}

std::string SDIFile::getMeetCourse() const {
    return db::course::name(m_heading.courseKey);
}

ImportSummary SDIFile::Import(db::dBase& db, const std::string& path, const ImportOptions& options,
                              ImportInteraction& interaction) {
    if (path != m_path)
        readMeet(path);
    SdifImporter importer(db, path, m_heading);
    ImportFrame frame(db, options, interaction);
    ImportSummary summary = frame.run(importer);
    m_heading = importer.meetHeading();
    return summary;
}

} // namespace wavelog::import
