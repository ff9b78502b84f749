// The list of LSCs the user chooses from, read from lsclist.dat beside the program: one LSC per
// line, its two-letter code first, then free text.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wavelog::settings {

struct LscEntry {
    std::string code; // the line's first two characters (fewer when the line is shorter), UTF-8
    std::string text; // the whole line as shown to the user, UTF-8
};

class LscList {
public:
    LscList() = default;
    explicit LscList(std::vector<LscEntry> entries);

    // lsclist.dat in dataFolder(): beside the program in a portable run, share/wavelog installed.
    static std::filesystem::path defaultFile();

    // The lines of a Windows-1252 text file, in file order, each one entry; CR LF and LF line
    // ends both end a line. A missing or unreadable file gives an empty list.
    static LscList load(const std::filesystem::path& file = defaultFile());

    const std::vector<LscEntry>& entries() const { return m_entries; }
    bool empty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }

    // The first entry whose code equals the given code exactly, letter case included.
    std::optional<std::size_t> find(std::string_view code) const;

private:
    std::vector<LscEntry> m_entries;
};

} // namespace wavelog::settings
