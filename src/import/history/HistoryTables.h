// The tables of an old district database that the history import brings in, in the order they are
// read: each table's rows may name rows of the tables before it.
#pragma once

#include <string>
#include <vector>

namespace wavelog::import::history {

inline const std::vector<std::string>& historyTables() {
    static const std::vector<std::string> all = {"MeetType", "Clubs", "Swimmers", "Meets", "Events", "Relay"};
    return all;
}

} // namespace wavelog::import::history
