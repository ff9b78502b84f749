// The clubs of the district: the walk over all clubs in code order that fills the club lists, the
// look-up of a club's key and name by its code, and the mixed-case conversion of club texts.
#pragma once

#include "db/RecordSet.h"
#include "db/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::people {

// The texts of a club to add; empty texts are stored as null.
struct NewClub {
    std::string code; // ClubCode, up to 6 characters
    std::string name;
    std::string address1;
    std::string address2;
    std::string town;
    std::string state; // 2 letters
    std::string zip;
    std::string phone;
    std::string coach;
    std::string email;
};

class Clubs {
public:
    // The session must outlive this object.
    explicit Clubs(db::dBase& db);

    // The walk: openClubs; then while !EndFile(), read the code with NextClub (or Initials, then
    // NextClub). Clubs come in ClubCode order, clubs sharing a code in the order they were added.
    void openClubs();
    // True when the walk is past the last club; the walk is then closed and needs a new openClubs.
    // Also true when no walk is open.
    bool EndFile();
    // The current club's code; then moves to the next club. Throws db::DbError when no club is current.
    std::string NextClub();
    // The current club's code, without moving. Throws db::DbError when no club is current.
    std::string Initials() const;

    // Every club code in the walk's order, for callers that want a plain list.
    std::vector<std::string> codes();

    // The key of the club whose code equals the code given, compared without regard to letter case
    // and with every blank counting (callers trim codes from fixed-width fields). 0 when no club has
    // it; the club added first when several share it.
    db::Key findKey(std::string_view code);
    // The ClubName of the club findKey would give; empty when there is none or it has no name.
    std::string getName(std::string_view code);

    // Adds a club and returns its key. Throws db::InputError (field "code") when the code is empty
    // or a stored club has it already (compared as findKey does); db::DbError when a text is longer
    // than its column allows. Nothing is stored then.
    db::Key addClub(const NewClub& club);
    // The key of the unattached club UN, added ("UN", "Unattached") when the database has none, so
    // that swimmers of unknown clubs can be taken as unattached.
    db::Key ensureUnattached();

    // Rewrites ClubName, ClubAdd1 and ClubTown of every club that are stored in capitals into mixed
    // case (convert_words), as one transaction; missing texts become empty. Other columns stay.
    void mixedConvert();

    static std::string convert_words(std::string_view text);

private:
    db::dBase& m_db;
    std::optional<db::RecordSet> m_walk;
};

} // namespace wavelog::people
