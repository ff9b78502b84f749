#include "import/ClubAliasSession.h"

#include <algorithm>

namespace wavelog::import {

ClubAliasSession::ClubAliasSession(std::vector<std::string> unknownCodes, std::vector<std::string> knownCodes)
    : m_unknown(std::move(unknownCodes)), m_known(std::move(knownCodes)) {
    std::sort(m_known.begin(), m_known.end());
}

bool ClubAliasSession::endIfEmpty() {
    if (m_unknown.empty())
        begin(false);
    return m_finished;
}

bool ClubAliasSession::select(const std::string& unknownCode, const std::string& knownCode) {
    const auto it = std::find(m_unknown.begin(), m_unknown.end(), unknownCode);
    if (it == m_unknown.end() || m_finished)
        return m_finished;
    m_aliases.set(unknownCode, knownCode);
    m_unknown.erase(it);
    return endIfEmpty();
}

bool ClubAliasSession::ignore(const std::vector<std::string>& unknownCodes) {
    if (m_finished)
        return true;
    for (const auto& code : unknownCodes) {
        const auto it = std::find(m_unknown.begin(), m_unknown.end(), code);
        if (it == m_unknown.end())
            continue;
        m_aliases.set(code, AliasTable::none);
        m_unknown.erase(it);
    }
    return endIfEmpty();
}

void ClubAliasSession::begin(bool treatUnattached) {
    if (m_finished)
        return;
    if (treatUnattached)
        for (const auto& code : m_unknown)
            m_aliases.set(code, AliasTable::unattached);
    m_finished = true;
}

} // namespace wavelog::import
