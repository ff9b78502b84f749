// What the import dialog (or the command line) hands an import before it starts: the meet to find
// or add and how to take the file's results.
#pragma once

#include "db/Codes.h"
#include "db/Date.h"
#include "db/Value.h"

#include <string>

namespace wavelog::import {

// Which of a swim's times is stored: the faster one, the prelim time, or the finals time.
enum class ChoiceMode { Fastest, Prelim, Final };

struct ImportOptions {
    // The texts that find or add the meet, as typed (not trimmed).
    std::string meetName;
    std::string location;
    // The meet date of meet files; SDIF files give their own.
    db::Date meetDate;
    db::Key courseKey = db::CourseKey::YDS;
    // 1-based position in the meet types; 0 when there is none.
    db::Key meetTypeKey = 1;
    ChoiceMode choice = ChoiceMode::Fastest;
    // The district's LSC code, and whether a swimmer's USS number must carry it.
    std::string lsc;
    bool requireLsc = false;
    // Store the swimmers of clubs that are neither known nor aliased, with club key 0.
    bool ignoreClubs = false;
    // Add the clubs the file names that the district does not know (with what the file says of them)
    // instead of asking for their aliases.
    bool addClubs = false;
    // Add swimmers that are not found (status Registered) instead of handing them to the matching.
    bool addUnmatched = false;
    // Meet files only: whether split times are imported.
    bool importSplits = false;
};

} // namespace wavelog::import
