/*
 * Tracks which unknown club codes still await a choice and the alias each one gets. Select, ignore
 * and addAsNew take codes off m_unknown and record aliases, and endIfEmpty ends the choice once
 * the list is empty. setRemembered takes codes off without ending it, so begin must still be
 * called. addChosenClubs then writes the outcome into the Clubs table.
 */
#include "import/ClubAliasSession.h"

#include <algorithm>
#include <functional>

namespace wavelog::import {

ClubAliasSession::ClubAliasSession(std::vector<std::string> unknownCodes, std::vector<std::string> knownCodes)
    : m_unknown(std::move(unknownCodes)), m_known(std::move(knownCodes)) {
    // Sorted once here so knownCodes() hands out an ordered list, while the unknown codes keep the
    // order they were given in.
    std::sort(m_known.begin(), m_known.end());
}

bool ClubAliasSession::endIfEmpty() {
    // An empty list ends the choice with no UN mapping; a list that still holds codes leaves
    // m_finished as it was.
    if (m_unknown.empty())
        begin(false);
    return m_finished;
}

bool ClubAliasSession::select(const std::string& unknownCode, const std::string& knownCode) {
    if (m_finished)
        return true;
    const auto it = std::find(m_unknown.begin(), m_unknown.end(), unknownCode);
    // A code already taken from an earlier answer is no longer listed but may still be selected,
    // which replaces the remembered club; any other unlisted code changes nothing.
    if (it == m_unknown.end() && !m_remembered.count(unknownCode))
        return m_finished;
    m_aliases.set(unknownCode, knownCode);
    m_selections[unknownCode] = knownCode;
    if (it != m_unknown.end())
        m_unknown.erase(it);
    return endIfEmpty();
}

void ClubAliasSession::setRemembered(const std::string& code, const std::string& knownCode) {
    const auto it = std::find(m_unknown.begin(), m_unknown.end(), code);
    // Codes no longer listed, and any call after the choice has ended, are passed over. An emptied
    // list does not end the choice here, so begin must still follow.
    if (it == m_unknown.end() || m_finished)
        return;
    m_remembered[code] = knownCode;
    m_aliases.set(code, knownCode);
    m_unknown.erase(it);
}

bool ClubAliasSession::settleListed(const std::vector<std::string>& unknownCodes,
                                    const std::function<void(const std::string&)>& settle) {
    if (m_finished)
        return true;
    for (const auto& code : unknownCodes) {
        const auto it = std::find(m_unknown.begin(), m_unknown.end(), code);
        // A code given twice is settled once, since after the first pass it is no longer listed.
        if (it == m_unknown.end())
            continue;
        settle(code);
        m_unknown.erase(it);
    }
    return endIfEmpty();
}

bool ClubAliasSession::ignore(const std::vector<std::string>& unknownCodes) {
    return settleListed(unknownCodes, [this](const std::string& code) { m_aliases.set(code, AliasTable::none); });
}

const people::NewClub* ClubAliasSession::fileClub(const std::string& code) const {
    const auto it = std::find_if(m_fileClubs.begin(), m_fileClubs.end(), [&](const auto& c) { return c.code == code; });
    return it == m_fileClubs.end() ? nullptr : &*it;
}

std::string ClubAliasSession::shownCode(const std::string& code) const {
    const people::NewClub* club = fileClub(code);
    // A file club with no name, or named exactly as its code, shows as the code alone: code "SOUD"
    // named "SOUD" gives "SOUD".
    return club && !club->name.empty() && club->name != code ? code + " " + club->name : code;
}

bool ClubAliasSession::addAsNew(const std::vector<std::string>& unknownCodes) {
    return settleListed(unknownCodes, [this](const std::string& code) {
        people::NewClub club;
        if (const people::NewClub* described = fileClub(code))
            club = *described;
        club.code = code;
        if (club.name.empty())
            club.name = code;
        m_toAdd.push_back(std::move(club));
        m_aliases.set(code, code);
    });
}

bool ClubAliasSession::usesUnattached() const {
    // An entry counts whether its "UN" came from begin(true) or from a Select of UN.
    return std::any_of(m_aliases.entries().begin(), m_aliases.entries().end(),
                       [](const auto& entry) { return entry.second == AliasTable::unattached; });
}

std::string ClubAliasSession::otherDistrict(const std::string& code) const {
    const auto it = m_otherLsc.find(code);
    return it == m_otherLsc.end() ? std::string() : it->second;
}

long ClubAliasSession::addChosenClubs(people::Clubs& clubs) const {
    for (const auto& club : m_toAdd)
        clubs.addClub(club);
    if (usesUnattached())
        clubs.ensureUnattached();
    return static_cast<long>(m_toAdd.size());
}

void ClubAliasSession::begin(bool treatUnattached) {
    if (m_finished)
        return;
    // Codes carrying another district's LSC get no alias, so lookup reads them as "none". The
    // codes stay in m_unknown; only m_finished changes.
    if (treatUnattached)
        for (const auto& code : m_unknown)
            if (otherDistrict(code).empty())
                m_aliases.set(code, AliasTable::unattached);
    m_finished = true;
}

} // namespace wavelog::import
