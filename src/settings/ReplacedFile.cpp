#include "settings/ReplacedFile.h"

#include <stdexcept>
#include <string>

namespace wavelog::settings {

void makeOutputFolder(const std::filesystem::path& folder) {
    if (folder.empty())
        return;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!ec && std::filesystem::is_directory(folder, ec))
        return;
    const std::string why = ec ? ec.message() : std::string("a file has that name");
    throw std::runtime_error(folder.string() + ": the folder cannot be created (" + why + ")");
}

ReplacedFile::ReplacedFile(const std::filesystem::path& path) : m_path(path), m_partial(path.string() + ".partial") {
    m_out.open(m_partial, std::ios::binary | std::ios::trunc);
    if (!m_out)
        throw std::runtime_error(path.string() + ": cannot create the file");
}

ReplacedFile::~ReplacedFile() {
    if (m_done)
        return;
    m_out.close();
    std::error_code ignored;
    std::filesystem::remove(m_partial, ignored);
}

void ReplacedFile::commit() {
    if (m_done)
        return;
    m_out.flush();
    const bool written = static_cast<bool>(m_out);
    m_out.close();
    std::error_code ec;
    if (written && m_out)
        std::filesystem::rename(m_partial, m_path, ec);
    m_done = true;
    if (!written || !m_out || ec) {
        std::filesystem::remove(m_partial, ec);
        throw std::runtime_error(m_path.string() + ": the file could not be written completely");
    }
}

} // namespace wavelog::settings
