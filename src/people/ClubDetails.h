// The clubs as the team dialog shows and edits them: every column as text, read all at once or by
// key, and stored one club at a time with the checks that keep a club code unique.
#pragma once

#include "db/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::people {

// One club; missing values read as empty text.
struct ClubDetail {
    db::Key clubKey = 0; // 0 for a club not stored yet
    std::string clubCode;
    std::string clubName;
    std::string clubAdd1;
    std::string clubAdd2;
    std::string clubTown;
    std::string clubState;
    std::string clubZip;
    std::string clubPhone;
    std::string clubCoach;
    std::string clubEmail;

    friend bool operator==(const ClubDetail&, const ClubDetail&) = default;
};

class ClubDetails {
public:
    // Every club ordered by ClubCode, clubs sharing a code in the order they were added.
    static std::vector<ClubDetail> all(db::dBase& db);
    // The club of that key, if there is one.
    static std::optional<ClubDetail> byKey(db::dBase& db, db::Key clubKey);

    // Stores the texts of a stored club (clubKey not 0) or adds a new one; returns its key. Texts
    // are stored as typed, empty text as a missing value. Throws RefusedValue, storing nothing, for
    // an empty (blank) code, a text longer than its column, or a code that another club has
    // (compared as the look-ups compare codes: without regard to letter case). A stored club that
    // keeps the code it has may share it with others stored before this check existed.
    static db::Key store(db::dBase& db, const ClubDetail& club);
};

} // namespace wavelog::people
