/*
 * Loads the LSC list. The whole file is read as bytes and split into lines. Each line becomes an
 * entry whose code is its first two bytes, and both the code and the full line are converted from
 * Windows-1252 to UTF-8. find searches the entries in file order.
 */
#include "settings/LscList.h"

#include "settings/ProgramFolder.h"
#include "text/Cp1252.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace wavelog::settings {

namespace {

constexpr std::size_t codeLength = 2;

LscEntry entryOf(std::string_view line) {
    // The code is cut from the file's bytes, where one byte is one character.
    return {text::cp1252ToUtf8(line.substr(0, codeLength)), text::cp1252ToUtf8(line)};
}

} // namespace

LscList::LscList(std::vector<LscEntry> entries) : m_entries(std::move(entries)) {}

std::filesystem::path LscList::defaultFile() {
    return dataFolder() / "lsclist.dat";
}

LscList LscList::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string bytes = std::move(buffer).str();

    std::vector<LscEntry> entries;
    std::string_view rest(bytes);
    while (!rest.empty()) {
        const auto lf = rest.find('\n');
        auto line = rest.substr(0, lf);
        // The last line needs no line end. A file ending in LF yields no empty entry after it, but
        // an empty line inside the file still becomes an entry with an empty code and text.
        rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        entries.push_back(entryOf(line));
    }
    return LscList(std::move(entries));
}

std::optional<std::size_t> LscList::find(std::string_view code) const {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].code == code)
            return i;
    }
    return std::nullopt;
}

} // namespace wavelog::settings
