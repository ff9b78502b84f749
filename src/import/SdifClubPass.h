// The first walk over an SDIF file: the clubs of its C1 records that the Clubs table does not know,
// for the club alias choice or for adding them.
#pragma once

#include "people/Clubs.h"

#include <optional>
#include <string>
#include <vector>

namespace wavelog::import {

// A club of the file that the Clubs table does not know, with the LSC its C1 record carries.
struct FileClub {
    people::NewClub details;
    std::string lsc;
};

class SdifClubPass {
public:
    // Every club of the file that the Clubs table does not know, in the order first met, whatever
    // its LSC. Throws ImportError when the file cannot be read.
    static std::vector<FileClub> unknownFileClubs(const std::string& path, people::Clubs& clubs);

    // The distinct club codes (trimmed, in the order first met) of C1 records whose LSC is the
    // district's or blank, less those the Clubs table knows. Throws ImportError when the file
    // cannot be read.
    static std::vector<std::string> unknownCodes(const std::string& path, const std::string& lsc, people::Clubs& clubs);

    // The clubs the Clubs table does not know, with what their first C1 record says of them (name,
    // address, town, state, zip), for adding them to the district: those of every LSC when lsc is
    // empty (nullopt), else those of that LSC or a blank one.
    static std::vector<people::NewClub> unknownClubs(const std::string& path, const std::optional<std::string>& lsc,
                                                     people::Clubs& clubs);
};

} // namespace wavelog::import
