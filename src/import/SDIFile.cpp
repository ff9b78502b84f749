/*
 * Keeps the heading of the last file read and rereads it only when Import is given another path.
 * After an import it takes the heading the importer ended with, so the getters show what that
 * import read.
 */
#include "import/SDIFile.h"

#include "db/Codes.h"
#include "import/ImportFrame.h"
#include "import/SdifImporter.h"

namespace wavelog::import {

void SDIFile::readMeet(const std::string& path) {
    m_heading = readSdifHeading(path, m_heading);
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
