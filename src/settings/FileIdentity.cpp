/*
 * Tells whether two names lead to one file. An existing file is known by the device and inode that
 * stat reports after following links. A name with no file behind it is first resolved through its
 * own links, then known by its folder's real path joined to its final name. sameFileAs compares
 * only identities of the same kind.
 */
#include "settings/FileIdentity.h"

#include <stdexcept>
#include <sys/stat.h>

namespace wavelog::settings {

std::filesystem::path linkTarget(const std::filesystem::path& path) {
    std::filesystem::path target = path;
    // The kernel's own bound on links followed for one name.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(target, ec))
            return target;
        const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
        // A link that cannot be read ends the walk at the link itself.
        if (ec)
            return target;
        // A relative link is read from the folder holding the link, not from the working folder.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    throw std::runtime_error(path.string() + ": too many levels of symbolic links");
}

FileIdentity::FileIdentity(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        m_exists = true;
        m_device = static_cast<unsigned long long>(st.st_dev);
        m_inode = static_cast<unsigned long long>(st.st_ino);
        return;
    }
    const std::filesystem::path target = linkTarget(path);
    // A plain name lies in the working folder.
    const std::filesystem::path parent = target.has_parent_path() ? target.parent_path() : ".";
    std::error_code ec;
    // The part of the folder that exists is resolved; on an error the folder is only normalized
    // lexically.
    std::filesystem::path folder = std::filesystem::weakly_canonical(parent, ec);
    if (ec)
        folder = parent.lexically_normal();
    m_realName = (folder / target.filename()).string();
}

bool FileIdentity::sameFileAs(const FileIdentity& other) const {
    // An existing file never matches a name that has no file.
    if (m_exists != other.m_exists)
        return false;
    if (m_exists)
        return m_device == other.m_device && m_inode == other.m_inode;
    return m_realName == other.m_realName;
}

} // namespace wavelog::settings
