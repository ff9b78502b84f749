// Reading and writing single keys of an ini-form settings file: [Section] lines followed by
// key=value lines, the format of the Windows private-profile functions.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace wavelog::settings {

// One ini file named by its path. The object holds no contents: every read opens the file afresh
// and every write rewrites it, so several objects over the same file always agree.
//
// Section and key names match without regard to ASCII letter case; blanks around section names,
// key names and values are not part of them. Values are bytes as stored (no code page
// conversion). Lines that are not a section or a key of interest (comments, blank lines, other
// sections) are never changed by a write.
class IniFile {
public:
    // A value read back holds at most this many bytes: the private-profile functions read
    // through a buffer of 80 characters, the end mark included.
    static constexpr std::size_t maxValueLength = 79;

    explicit IniFile(std::filesystem::path file);

    const std::filesystem::path& path() const { return m_path; }

    // The value of section/key, cut to maxValueLength bytes and then at its first NUL.
    // A missing file, section or key gives defaultValue, cut the same way. A key that is present
    // with nothing after '=' gives the empty text, not the default.
    std::string read(std::string_view section, std::string_view key, std::string_view defaultValue) const;

    // Sets section/key to value (cut at its first NUL, as a C string would be). Creates the file,
    // the section or the key as needed; an existing key keeps its line and only its value
    // changes. New lines take the line end the file already uses, CR LF for a new file.
    //
    // The file is replaced only by a complete new copy (written beside it, then renamed), so a
    // failure leaves it as it was. Returns false, changing nothing, when the file cannot be
    // written (missing or read-only folder, read-only file) or when the names or the value
    // cannot be stored in this format (an empty name, a line break, ']' in a section name,
    // '=' in a key name).
    bool write(std::string_view section, std::string_view key, std::string_view value) const;

private:
    std::filesystem::path m_path;
};

} // namespace wavelog::settings
