// Whether two names lead to one file: by the file itself (device and inode) when it exists, else by
// its folder's real path and its name, so that a name through a link, "..", or another spelling is
// known for what it is.
#pragma once

#include <filesystem>
#include <string>

namespace wavelog::settings {

// The file a name writes to: symbolic links of the name itself are followed, a link to a file not
// yet made included (as an editor does: writing to a link replaces the file it names, not the link).
// A name that is no link comes back as it is. Throws std::runtime_error naming the path on a loop
// of links.
std::filesystem::path linkTarget(const std::filesystem::path& path);

class FileIdentity {
public:
    explicit FileIdentity(const std::filesystem::path& path);

    bool sameFileAs(const FileIdentity& other) const;

private:
    bool m_exists = false;
    unsigned long long m_device = 0;
    unsigned long long m_inode = 0;
    std::string m_realName; // a file not yet made: its folder's real path and its name
};

} // namespace wavelog::settings
