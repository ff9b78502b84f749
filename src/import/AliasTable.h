// The replacements the user chose for club codes that the Clubs table does not know: a known club
// code, "UN" (unattached) or "none" (leave that club's swimmers out).
#pragma once

#include <map>
#include <string>

namespace wavelog::import {

class AliasTable {
public:
    static constexpr const char* none = "none";
    static constexpr const char* unattached = "UN";

    // Enters or replaces the value for an unknown code (compared exactly, as handed over).
    void set(const std::string& unknownCode, const std::string& value) { m_aliases[unknownCode] = value; }

    // The value for the code; "none" when it has no entry.
    std::string lookup(const std::string& unknownCode) const {
        const auto it = m_aliases.find(unknownCode);
        return it == m_aliases.end() ? std::string(none) : it->second;
    }
    bool contains(const std::string& unknownCode) const { return m_aliases.count(unknownCode) != 0; }
    const std::map<std::string, std::string>& entries() const { return m_aliases; }
    bool empty() const { return m_aliases.empty(); }

private:
    std::map<std::string, std::string> m_aliases;
};

} // namespace wavelog::import
