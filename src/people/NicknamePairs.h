// Common English given names and the short forms children are entered under (ELIZABETH and BETH,
// WILLIAM and BILL), for telling whether two first names may stand for one swimmer.
#pragma once

#include <string_view>

namespace wavelog::people {

// True when one name is a known short form of the other (either order, any letter case, blanks at
// the ends ignored). Equal names are not a pair.
bool isNicknamePair(std::string_view first, std::string_view second);

} // namespace wavelog::people
