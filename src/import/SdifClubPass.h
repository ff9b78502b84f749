// The first walk over an SDIF file: the club codes of its C1 records that the Clubs table does not
// know, for the club alias choice.
#pragma once

#include <string>
#include <vector>

namespace wavelog::people {
class Clubs;
}

namespace wavelog::import {

class SdifClubPass {
public:
    // The distinct club codes (trimmed, in the order first met) of C1 records whose LSC is the
    // district's or blank, less those the Clubs table knows. Throws ImportError when the file
    // cannot be read.
    static std::vector<std::string> unknownCodes(const std::string& path, const std::string& lsc, people::Clubs& clubs);
};

} // namespace wavelog::import
