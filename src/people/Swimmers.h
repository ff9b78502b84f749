// The registered swimmers: the rules that tie a swimmer named in an imported result file to a stored
// one (findSwimmer), the look-ups that list candidates, the adding of new swimmers, and the
// mixed-case conversion of their names.
#pragma once

#include "db/Date.h"
#include "db/RecordSet.h"
#include "db/Value.h"
#include "people/Clubs.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace wavelog::db {
class dBase;
}

namespace wavelog::people {

// What an imported file says of a swimmer beyond the names: the birth date (invalid when the file
// gives none), the sex ("M" or "F"), the initials of the USS number and the USS ID; texts empty when
// not given. The look-up compares birthday and sex; adding a swimmer stores them all.
struct SwimmerFacts {
    db::Date birthday = {};
    std::string sex = {};
    std::string initials = {};
    std::string ussId = {};
};

// How long what the look-ups read may be kept. Standing: nothing is kept, every look-up asks the
// file. OneImport: for the record pass and matching of one import, during which no club is added
// or renamed and no swimmer is stored with blank initials (the imports store none: initials they
// are not given stay null), the club key of each code and whether any stored swimmer has blank
// initials are read once.
enum class LookupScope { Standing, OneImport };

class Swimmers {
public:
    // The session must outlive this object.
    explicit Swimmers(db::dBase& db, LookupScope scope = LookupScope::Standing);

    // The club store this instance looks club codes up in.
    Clubs& clubs() { return m_clubs; }

    // Finds the stored swimmer an imported swimmer stands for: by USS ID (when given and known), by
    // initials and birth code, then by last name within the club and by last name alone, choosing
    // among several candidates by first name, preferred name and a shortened first name.
    // On return `found` tells whether a swimmer was chosen; when it was, the record set stands on
    // that swimmer's row (it always carries SwimmerKey, Birthday and ClubKey). When nothing was
    // chosen the record set is empty or past its last row, except for a single candidate that failed
    // the club or first-name test, on whose row it stands. `initials` comes back as findByUSS leaves it.
    // The steps by name never choose a stored swimmer whose birthday or sex is known on both sides
    // and differs from `facts`; a USS ID or initials-and-birth-code match is taken as it is.
    // When the steps by name choose nobody, a name that was merged into a stored swimmer (the
    // table SwimmerAlias) finds that swimmer.
    db::RecordSet findSwimmer(const std::string& last, const std::string& first, const std::string& clubCode,
                              std::string& initials, long birthCode, const std::string& ussId, bool& found,
                              const SwimmerFacts& facts = {});

    // Swimmers with that USS ID (blanks at its end do not count) or, when the ID is blank or nobody
    // has it, with those initials and birth code. `initials` comes back trimmed, and as three blanks
    // when it held a NUL character and the USS ID found nobody.
    // Columns: SwimmerKey, Lastname, Firstname, ClubKey, Initials, Cbirth, Birthday.
    db::RecordSet findByUSS(std::string& initials, long birthCode, const std::string& ussId);

    // Swimmers of that last name in a club of that code, both trimmed; a double quote in the name
    // stands for an apostrophe. A name or code holding a NUL character finds nobody.
    // Columns: SwimmerKey, Lastname, Nickname, Firstname, ClubKey, Initials, Cbirth, Birthday, Sex, ClubCode.
    db::RecordSet findByLastnameAndClub(std::string_view last, std::string_view clubCode);

    // Swimmers of that last name (trimmed) in any club, even one not in the Clubs table.
    // Columns: SwimmerKey, Firstname, Lastname, Nickname, Cbirth, Birthday, ClubKey, Sex.
    db::RecordSet findByLastname(std::string_view last);

    // Columns of findByClub and findKey: SwimmerKey, Lastname, Nickname, Firstname, Name, ClubKey,
    // Initials, Cbirth, Birthday, ClubCode; ordered by Lastname. Swimmers whose club is not in the
    // Clubs table are not seen by these and the look-ups below.
    db::RecordSet findByClub(std::string_view clubCode);
    // The club's swimmers as a list shows them: by last name, then first name, without the rows
    // that stand for the club's relay teams.
    db::RecordSet listOfClub(std::string_view clubCode);
    db::RecordSet findKey(db::Key swimmerKey);

    // Columns of the three name look-ups: SwimmerKey, Lastname, Firstname, Nickname, Name, Birthday,
    // ClubCode. The name is compared as given (no trimming).
    db::RecordSet findLastNames(std::string_view last); // ordered by Firstname
    // Last names beginning with the text, taken literally (no wildcards); ordered by Lastname.
    db::RecordSet fuzzyLastNames(std::string_view beginning);
    db::RecordSet findName(std::string_view name); // the Name column; ordered by Name

    // Adds a swimmer with the names upper-cased and cut to their columns (Firstname 15, Lastname 20,
    // Name "LAST, FIRST" 30 characters); the names are stored untrimmed. What `facts` gives is stored
    // too: Sex, Birthday and the birth code Cbirth made from it, Initials and USSID (trimmed, cut to
    // their columns); what it leaves empty stays empty. Returns the new SwimmerKey.
    db::Key addSwimmer(std::string_view last, std::string_view first, db::Key clubKey, int regStatus,
                       const SwimmerFacts& facts = {});

    // Blanks off both ends; a text that then begins with a NUL character (a NUL-filled fixed-width
    // field) counts as empty.
    static std::string TrimIt(std::string_view text);

    // Rewrites every swimmer's Firstname, Address, Middle, Nickname, Town (convert_firstname) and
    // Lastname (convert_lastname) that are stored in capitals into mixed case, as one transaction;
    // missing texts become empty. Name and the other columns stay as they are.
    void makeMixedCase();

    static void setcap(std::string& text, std::size_t position);
    static std::string convert_firstname(std::string_view text);
    static std::string convert_lastname(std::string_view text);

private:
    db::RecordSet match(const std::string& last, const std::string& first, const std::string& clubCode,
                        std::string& initials, long birthCode, const std::string& ussId, bool& found,
                        const SwimmerFacts& facts);
    db::RecordSet byInitials(const std::string& initials, long birthCode);
    db::Key clubKeyOf(const std::string& code);
    bool blankInitialsStored();
    static bool choose(db::RecordSet& candidates, const std::string& first, const SwimmerFacts& facts);
    void byAlias(db::RecordSet& rows, const std::string& last, const std::string& first, const SwimmerFacts& facts,
                 bool& found);

    db::dBase& m_db;
    Clubs m_clubs;
    LookupScope m_scope;
    std::unordered_map<std::string, db::Key> m_clubKeys; // by code as passed, for OneImport
    std::optional<bool> m_blankInitials;                 // for OneImport
};

} // namespace wavelog::people
