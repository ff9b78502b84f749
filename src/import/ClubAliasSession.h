// The choice of replacements for unknown club codes, as the club alias dialog drives it: Select
// maps one code to a known club, Ignore leaves the swimmers of marked codes out, Begin ends the
// choice (mapping the codes still listed to "UN" when asked). Holds no user interface.
#pragma once

#include "import/AliasTable.h"

#include <string>
#include <vector>

namespace wavelog::import {

class ClubAliasSession {
public:
    // The unknown codes in the order first met, and every code of the Clubs table.
    ClubAliasSession(std::vector<std::string> unknownCodes, std::vector<std::string> knownCodes);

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
    // Begin: with treatUnattached every code still listed takes the alias "UN". Ends the choice.
    void begin(bool treatUnattached);

    bool finished() const { return m_finished; }
    const AliasTable& aliases() const { return m_aliases; }

private:
    bool endIfEmpty();

    std::vector<std::string> m_unknown;
    std::vector<std::string> m_known;
    AliasTable m_aliases;
    bool m_finished = false;
};

} // namespace wavelog::import
