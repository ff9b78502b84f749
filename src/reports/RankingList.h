// A ranking as people read it: places with ties, names, ages, clubs, times as 1:05.32, and where
// each time comes from, for the command line's rank and a window's table alike.
#pragma once

#include "db/Date.h"
#include "reports/RankingQuery.h"

#include <string>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::reports {

struct RankingRow {
    // Equal times share a place; the next place skips as many as shared it (1, 2, 2, 4).
    int place = 0;
    std::string name; // "First Last"
    int age = 0;      // the ranking's own age: at the meet of the swim
    std::string club;
    std::string time; // as shown: 1:05.32, 29.87
    std::string meet;
    db::Date date;
    // What the time is, since the rankings count more than whole swims on purpose: "swim", "split"
    // (a split of a longer swim), "lead-off" (a relay's first leg) or "relay leg" (relay rankings).
    std::string from;
};

class RankingList {
public:
    // Column captions in the order of a row's fields.
    static const std::vector<std::string>& captions();

    // The rows of the ranking FastestTimes gives for the query (top 25 and ties; relays: every leg
    // of each relay, the relay's place and time on each).
    static std::vector<RankingRow> rank(db::dBase& db, const RankingQuery& query);
};

} // namespace wavelog::reports
