// The first walk over an SDIF file: the clubs of its C1 records that the Clubs table does not know,
// for the club alias choice or for adding them.
#pragma once

#include "import/ImportFormat.h"
#include "people/Clubs.h"

#include <string>
#include <vector>

namespace wavelog::import {

class SdifClubPass {
public:
    // Every club of the file that the Clubs table does not know, in the order first met, whatever
    // its LSC. Throws ImportError when the file cannot be read.
    static std::vector<FileClub> unknownFileClubs(const std::string& path, people::Clubs& clubs);
};

} // namespace wavelog::import
