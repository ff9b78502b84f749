/*
 * Scans a file record by record and stops at the first D0 or E0 whose prelim or finals time field
 * is not blank. A file of results is thus decided at its first timed swim, while a file without
 * any is read to its end.
 */
#include "import/SdifContent.h"

#include "import/SdifLayout.h"
#include "import/SdifReader.h"
#include "text/TextCase.h"

namespace wavelog::import {

bool SdifContent::holdsResults(const std::string& path) {
    SdifReader reader(path);
    while (reader.readRecord()) {
        const SdifRecord& record = reader.current();
        // A field of blanks only counts as absent, and any other text counts as given.
        const auto given = [&](const sdif::Field& f) { return !text::trimBlanks(record.text(f)).empty(); };
        if (record.is("D0") && (given(sdif::D0::prelimTime) || given(sdif::D0::finalsTime)))
            return true;
        if (record.is("E0") && (given(sdif::E0::prelimTime) || given(sdif::E0::finalsTime)))
            return true;
    }
    return false;
}

std::string SdifContent::noResultsText(const std::string& path) {
    return path + " holds no results: no swim in it has a prelim or final time (an entry file or a roster "
                  "holds none). Nothing to import.";
}

} // namespace wavelog::import
