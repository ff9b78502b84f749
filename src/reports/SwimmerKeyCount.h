// The count of distinct swimmer keys in a key file (the files the top-times pages, zone entry and
// printed lists write: one key a line, as print-style numbers).
#pragma once

#include <string>

namespace wavelog::reports {

class SwimmerKeyCount {
public:
    // Items are separated by blanks, tabs, commas and line ends; empty items are no items. Each
    // item must be a whole number within the 32-bit key range: keys above 32,767 are counted like
    // any other, and an item that is no such number stops the count with std::runtime_error
    // naming the file, the line and a short excerpt of the item, since a mangled key would give a
    // wrong count. An empty file counts 0 (the pages write one for a sex nobody swam); a name that
    // is no file (missing, a folder) throws.
    static long count(const std::string& file);
};

} // namespace wavelog::reports
