#include "settings/SettingsLocation.h"

#include "settings/ProgramFolder.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace wavelog::settings {
namespace {

constexpr const char* iniName = "wavelog.ini";

std::filesystem::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path{};
}

} // namespace

std::filesystem::path settingsFile() {
    const auto folder = programFolder();
    if (!portableRun(folder))
        return userConfigFolder() / iniName;
    return settingsFileFor(folder, folderWritable(folder), userConfigFolder());
}

std::filesystem::path settingsFileFor(const std::filesystem::path& programFolder, bool programFolderWritable,
                                      const std::filesystem::path& userConfigFolder) {
    const auto besideProgram = programFolder / iniName;
    if (programFolderWritable)
        return besideProgram;
    const auto userFile = userConfigFolder / iniName;
    std::error_code ec;
    if (!std::filesystem::exists(userFile, ec) && std::filesystem::is_regular_file(besideProgram, ec)) {
        std::filesystem::create_directories(userConfigFolder, ec);
        std::filesystem::copy_file(besideProgram, userFile, ec);
    }
    return userFile;
}

std::filesystem::path userConfigFolder() {
    if (auto xdg = environmentPath("XDG_CONFIG_HOME"); !xdg.empty())
        return xdg / "wavelog";
    if (auto home = environmentPath("HOME"); !home.empty())
        return home / ".config" / "wavelog";
    // Without a home folder there is nowhere better than the current folder.
    return std::filesystem::current_path() / ".wavelog";
}

bool folderWritable(const std::filesystem::path& folder) {
    // access(W_OK) answers for the permission bits only; a read-only mount or an ACL can still
    // refuse the write, so the folder is asked the way the settings file will ask it.
    if (::access(folder.c_str(), W_OK) != 0)
        return false;
    // Made new and exclusively: a file or link someone left under the probe's name is never opened
    // nor, when the probe fails, removed.
    const auto probe = folder / (".wavelog-write-test-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    std::error_code ec;
    std::filesystem::remove(probe, ec);
    return true;
}

} // namespace wavelog::settings
