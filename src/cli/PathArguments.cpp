/*
 * CLI11 validators for path arguments. Each returns an empty string to accept the path, or a
 * message to refuse it, checked against the file system when the option is parsed.
 */
#include "cli/PathArguments.h"

#include <filesystem>

namespace wavelog::cli {

namespace fs = std::filesystem;

namespace {

// The folder part of a path, or "." for a bare name such as "meet.mt6".
std::string holdingFolder(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

} // namespace

CLI::Validator existingFolder() {
    return CLI::Validator(
        [](std::string& path) -> std::string {
            // The error_code overloads mean an unreadable path counts as "not a folder" instead of
            // throwing out of the parser.
            std::error_code ec;
            if (fs::is_directory(path, ec))
                return {};
            if (fs::exists(path, ec))
                return path + " is a file, not a folder (the folder that holds it: " + holdingFolder(path) + ")";
            return path + ": no such folder";
        },
        "FOLDER");
}

CLI::Validator fileToWrite() {
    return CLI::Validator(
        [](std::string& path) -> std::string {
            std::error_code ec;
            // The example joins clubs.htm onto the given folder, e.g. "out" suggests
            // "out/clubs.htm".
            if (fs::is_directory(path, ec))
                return path + " is a folder; give the name of the file to write (for example " +
                       (fs::path(path) / "clubs.htm").string() + ")";
            return {};
        },
        "FILE");
}

CLI::Validator folderToWrite() {
    return CLI::Validator(
        [](std::string& path) -> std::string {
            std::error_code ec;
            // A missing path passes here; only an existing path that is not a folder is refused.
            if (fs::exists(path, ec) && !fs::is_directory(path, ec))
                return path + " is a file, not a folder; give the folder to write into";
            return {};
        },
        "FOLDER");
}

} // namespace wavelog::cli
