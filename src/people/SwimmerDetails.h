// The swimmers of one club as the swimmer dialog shows and edits them: every column as text the
// way the user reads and types it, read in one query and stored one swimmer at a time.
#pragma once

#include "db/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::people {

// One swimmer joined with its club. Missing values read as empty text; the birthday reads
// "mm-dd-yyyy" and the birth code as its number.
struct SwimmerDetail {
    db::Key swimmerKey = 0; // 0 for a swimmer not stored yet
    db::Key clubKey = 0;
    std::string clubCode;
    std::string lastname;
    std::string nickname;
    std::string firstname;
    std::string middle;
    std::string initials; // read only: no dialog writes it
    std::string cbirth;
    std::string address;
    std::string town;
    std::string state;
    std::string zip;
    std::string phone;
    std::string sex;
    std::string birthday;
    std::string ussid;

    friend bool operator==(const SwimmerDetail&, const SwimmerDetail&) = default;
};

class SwimmerDetails {
public:
    // The swimmers of the club with that code (compared without regard to letter case), ordered by
    // last name, then first name; a swimmer whose club is not in the Clubs table is not among them.
    static std::vector<SwimmerDetail> ofClub(db::dBase& db, std::string_view clubCode);

    // One swimmer as stored now (with the birth code and birthday the store made of what was
    // typed); nothing when no swimmer of a stored club has that key.
    static std::optional<SwimmerDetail> byKey(db::dBase& db, db::Key swimmerKey);

    // Stores the edited texts of a stored swimmer (swimmerKey not 0), or adds a new one to the club
    // of clubKey; returns the swimmer's key. Names are stored as typed; empty text is stored as a
    // missing value; the birthday may be typed m-d-y with "-" or "/" or as yyyy-mm-dd. Name,
    // Initials, ClubKey of a stored swimmer and the columns not listed above stay as they are (a
    // new swimmer gets their defaults). Throws RefusedValue, storing nothing, for a text longer than
    // its column, a birthday that is no date, or a birth code that is no whole number; and for a new
    // swimmer whose club key names no club. Throws SwimmerGone, storing nothing, when the stored
    // swimmer is no longer in the database.
    static db::Key store(db::dBase& db, const SwimmerDetail& swimmer);
};

} // namespace wavelog::people
