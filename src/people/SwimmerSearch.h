// The swimmer search: swimmers whose last name begins with what the user typed, with their club,
// found through the last-name index.
#pragma once

#include "db/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::people {

struct FoundSwimmer {
    db::Key swimmerKey = 0;
    std::string lastname;
    std::string firstname;
    std::string clubCode;
};

class SwimmerSearch {
public:
    // The swimmers of a known club whose last name begins with the text, taken literally and as
    // given (no trimming, no wildcards), without regard to letter case; ordered by last name.
    // Empty text finds every swimmer of a known club.
    static std::vector<FoundSwimmer> byLastName(db::dBase& db, std::string_view beginning);
};

} // namespace wavelog::people
