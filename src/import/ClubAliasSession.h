// The choice of replacements for unknown club codes, as the club alias dialog drives it: Select
// maps one code to a known club, Ignore leaves the swimmers of marked codes out, Add as a new club
// has the import store the club as the file describes it, Begin ends the choice (mapping the codes
// still listed to "UN" when asked). Holds no user interface.
#pragma once

#include "import/AliasTable.h"
#include "people/Clubs.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace wavelog::import {

class ClubAliasSession {
public:
    // The unknown codes in the order first met, and every code of the Clubs table.
    ClubAliasSession(std::vector<std::string> unknownCodes, std::vector<std::string> knownCodes);

    // What the file says of its unknown clubs (name, address, town, state), for showing each code
    // with its name and for adding it as a new club. A code without details is added by its code.
    void setFileClubs(std::vector<people::NewClub> clubs) { m_fileClubs = std::move(clubs); }
    // The file's club of that code; nullptr when the file said nothing of it.
    const people::NewClub* fileClub(const std::string& code) const;
    // The code as a list shows it: "SOUD Souderton Dolphins", or the code alone.
    std::string shownCode(const std::string& code) const;

    // The code's records carry another district's LSC: offered like the rest, but Begin with the
    // unattached box leaves it out (its swimmers are not the district's), and a note can name it.
    void setOtherDistrict(const std::string& code, const std::string& lsc) { m_otherLsc[code] = lsc; }
    // The other district's LSC of the code; empty for a club of the district (or a blank LSC).
    std::string otherDistrict(const std::string& code) const;

    // A code answered in an earlier import: it takes that club and leaves the list without asking.
    // A Select of the code given now (the command line's --alias) replaces it.
    void setRemembered(const std::string& code, const std::string& knownCode);
    // The codes taken from earlier answers: code -> known code.
    const std::map<std::string, std::string>& remembered() const { return m_remembered; }
    // The Select answers of this choice (code -> known code), to be remembered for the next file.
    const std::map<std::string, std::string>& selections() const { return m_selections; }

    // Codes still waiting for a choice, in the order handed over.
    const std::vector<std::string>& unknownCodes() const { return m_unknown; }
    // The known codes, sorted, for choosing a replacement.
    const std::vector<std::string>& knownCodes() const { return m_known; }

    // Select: the code takes the known code as its alias and leaves the list. A code not listed
    // changes nothing. Returns true when the choice has now ended (the list is empty: Begin follows).
    bool select(const std::string& unknownCode, const std::string& knownCode);
    // Ignore: every given code that is listed takes the alias "none" and leaves the list. Returns
    // true when the choice has now ended.
    bool ignore(const std::vector<std::string>& unknownCodes);
    // Add as a new club: every given code that is listed leaves the list and keeps its own code,
    // and is among clubsToAdd(). Returns true when the choice has now ended.
    bool addAsNew(const std::vector<std::string>& unknownCodes);
    // Begin: with treatUnattached every code still listed takes the alias "UN". Ends the choice.
    void begin(bool treatUnattached);

    bool finished() const { return m_finished; }
    const AliasTable& aliases() const { return m_aliases; }
    // The clubs the import is to add before it reads the swimmers, as the file describes them.
    const std::vector<people::NewClub>& clubsToAdd() const { return m_toAdd; }
    // Whether some code was taken as unattached: the import then needs the club UN.
    bool usesUnattached() const;
    // After the choice: adds clubsToAdd() and, when some code was taken as unattached, the club UN
    // where it is missing. Returns the number of clubs of the file added.
    long addChosenClubs(people::Clubs& clubs) const;

private:
    bool endIfEmpty();
    // Settles each given code that is still listed (the others are passed over) and takes it off
    // the list. Returns true when the choice has now ended.
    bool settleListed(const std::vector<std::string>& unknownCodes,
                      const std::function<void(const std::string&)>& settle);

    std::vector<std::string> m_unknown;
    std::vector<std::string> m_known;
    std::vector<people::NewClub> m_fileClubs;
    std::vector<people::NewClub> m_toAdd;
    std::map<std::string, std::string> m_otherLsc;
    std::map<std::string, std::string> m_remembered;
    std::map<std::string, std::string> m_selections;
    AliasTable m_aliases;
    bool m_finished = false;
};

} // namespace wavelog::import
