// Reading and writing keys of any ini-form file that its caller names, such as the meet
// description files.
#pragma once

#include "settings/IniFile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace wavelog::settings {

// An IniFile whose name can change between calls. Until setFilename is called the name is empty
// and every read gives its default, every write fails.
class Profile {
public:
    Profile() = default;
    explicit Profile(std::filesystem::path file);

    // Names the ini file that the next calls use.
    void setFilename(const std::filesystem::path& file);

    // The value of section/key, at most 79 bytes and cut at a NUL; defaultValue when the file,
    // the section or the key is missing.
    std::string getProfile(std::string_view section, std::string_view key, std::string_view defaultValue) const;

    // Writes the value, creating the file, the section or the key as needed. False when the file
    // cannot be written; the file is then unchanged.
    bool putProfile(std::string_view section, std::string_view key, std::string_view value) const;

private:
    IniFile m_file{std::filesystem::path()};
};

} // namespace wavelog::settings
