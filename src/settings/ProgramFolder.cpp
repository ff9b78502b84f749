#include "settings/ProgramFolder.h"

#include <system_error>

namespace wavelog::settings {

std::filesystem::path programFolder() {
    std::error_code ec;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && executable.has_parent_path())
        return executable.parent_path();
    auto current = std::filesystem::current_path(ec);
    return ec ? std::filesystem::path(".") : current;
}

} // namespace wavelog::settings
