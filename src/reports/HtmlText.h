// Text values placed into the web pages: the characters HTML reads as markup are written as
// entities, so a name or meet name can never open a tag or break an attribute.
#pragma once

#include <string>
#include <string_view>

namespace wavelog::reports {

// & < > and " as entities; everything else as it is (apostrophes in names stay readable).
std::string htmlEscape(std::string_view text);

} // namespace wavelog::reports
