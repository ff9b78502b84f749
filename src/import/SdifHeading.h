// The meet heading of an SDIF file: what its first B1 record says of the meet.
#pragma once

#include "db/Date.h"
#include "db/Value.h"

#include <string>

namespace wavelog::import {

// The meet heading of the file's first B1 record.
struct SdifHeading {
    bool found = false;        // whether the file has a B1 record
    bool startsWithA0 = false; // whether its first record is an A0 file description, as an SDIF file's is
    std::string name;
    std::string location;  // "CITY, ST"; empty when the B1 names neither
    db::Date date;         // invalid when no B1 gave a valid date
    db::Key courseKey = 0; // 1 YDS, 2 LCM, 3 SCM; 0 when not set
};

// The heading of a file, read over an earlier one (whose date and course stay when the file gives
// none). Throws ImportError when the file cannot be read.
SdifHeading readSdifHeading(const std::string& path, const SdifHeading& before);

} // namespace wavelog::import
