/*
 * Splits the full name once in setFile() and keeps the parts. exists() and Delete() work on the
 * full name through the error_code overloads, so they report failure instead of throwing.
 */
#include "settings/file.h"

#include <filesystem>
#include <system_error>

namespace wavelog::settings {

void file::setFile(std::string_view fullName) {
    m_full = std::string(fullName);
    const auto separator = fullName.find_last_of("/\\");
    // "C:\\meets\\my.meet.mt6" gives the folder "C:\\meets\\" and the name "my.meet.mt6". A name
    // that ends in a separator leaves the name, root and extension empty.
    const auto nameStart = separator == std::string_view::npos ? 0 : separator + 1;
    m_folder = std::string(fullName.substr(0, nameStart));
    m_name = std::string(fullName.substr(nameStart));
    const auto dot = m_name.find('.');
    m_root = m_name.substr(0, dot);
    m_extension = dot == std::string::npos ? std::string() : m_name.substr(dot + 1);
}

bool file::exists() const {
    if (m_full.empty())
        return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(m_full, ec);
}

bool file::Delete() const {
    if (!exists())
        return true;
    std::error_code ec;
    std::filesystem::remove(m_full, ec);
    // Deletion is attempted only for a regular file.
    return !ec;
}

} // namespace wavelog::settings
