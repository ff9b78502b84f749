/*
 * Wraps an IniFile whose path can be replaced; setFilename builds a new IniFile, and reads and
 * writes forward to it.
 */
#include "settings/Profile.h"

namespace wavelog::settings {

Profile::Profile(std::filesystem::path file) : m_file(std::move(file)) {}

void Profile::setFilename(const std::filesystem::path& file) {
    m_file = IniFile(file);
}

std::string Profile::getProfile(std::string_view section, std::string_view key, std::string_view defaultValue) const {
    return m_file.read(section, key, defaultValue);
}

bool Profile::putProfile(std::string_view section, std::string_view key, std::string_view value) const {
    // An empty path refuses the write before any file access.
    if (m_file.path().empty())
        return false;
    return m_file.write(section, key, value);
}

} // namespace wavelog::settings
