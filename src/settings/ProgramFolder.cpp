/*
 * Finds the program's folder and its data and documentation folders. A portable run, marked by a
 * file beside the program, keeps both there. An installed run looks in share one level up, or two
 * levels up when only that one exists.
 */
#include "settings/ProgramFolder.h"

#include <system_error>

namespace wavelog::settings {
namespace {

// The installation's share/<name> folder seen from bin/ or from libexec/wavelog/.
std::filesystem::path shareFolder(const std::filesystem::path& programFolder, const std::filesystem::path& name) {
    const auto fromBin = (programFolder / ".." / "share" / name).lexically_normal();
    const auto fromLibexec = (programFolder / ".." / ".." / "share" / name).lexically_normal();
    std::error_code ec;
    // Example: from /opt/x/libexec/wavelog, /opt/x/libexec/share/wavelog is missing but
    // /opt/x/share/wavelog exists, so the second is taken; if neither exists, the first is
    // returned.
    if (!std::filesystem::is_directory(fromBin, ec) && std::filesystem::is_directory(fromLibexec, ec))
        return fromLibexec;
    return fromBin;
}

} // namespace

std::filesystem::path programFolder() {
    std::error_code ec;
    // On Linux /proc/self/exe names the running executable; without it the working folder is used,
    // and failing that '.'.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && executable.has_parent_path())
        return executable.parent_path();
    auto current = std::filesystem::current_path(ec);
    return ec ? std::filesystem::path(".") : current;
}

bool portableRun(const std::filesystem::path& programFolder) {
    std::error_code ec;
    return std::filesystem::exists(programFolder / portableMarker, ec);
}

std::filesystem::path dataFolderFor(const std::filesystem::path& programFolder, bool portable) {
    return portable ? programFolder : shareFolder(programFolder, "wavelog");
}

std::filesystem::path dataFolder() {
    const auto folder = programFolder();
    return dataFolderFor(folder, portableRun(folder));
}

std::filesystem::path documentationFolderFor(const std::filesystem::path& programFolder, bool portable) {
    return portable ? programFolder / "doc" : shareFolder(programFolder, std::filesystem::path("doc") / "wavelog");
}

} // namespace wavelog::settings
