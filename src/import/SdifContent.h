// What an SDIF file holds as a whole, read before an import asks for anything: a file without a
// single result (an entry file, a roster) is said to be one at once.
#pragma once

#include <string>

namespace wavelog::import {

class SdifContent {
public:
    // Whether some individual (D0) or relay (E0) record gives a prelim or final time (a time, or a
    // status such as DQ or NS in its place). Throws ImportError when the file cannot be read.
    static bool holdsResults(const std::string& path);

    // The message for a file without results, naming it.
    static std::string noResultsText(const std::string& path);
};

} // namespace wavelog::import
