/*
 * Loads a meet file's bytes in binary after two quick checks, for a folder and for size, either of
 * which refuses the file with a message in `problem` before any byte is read.
 */
#include "meetfile/MeetFileBytes.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace wavelog::meetfile {

std::optional<std::string> MeetFileBytes::read(const std::string& path, std::string& problem) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        problem = path + ": is a folder, not a meet file";
        return std::nullopt;
    }
    // A size that cannot be read leaves error set: the size check is skipped, and the check after
    // the open reports the file as unreadable.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > kMaxBytes) {
        // Whole megabytes, rounded down: 2,500,000 bytes are reported as 2 MB.
        problem = path + ": not a meet file (" + std::to_string(size / (1024 * 1024)) +
                  " MB; a meet file lists a meet's events in a few kilobytes)";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in || error) {
        problem = path + ": the meet file cannot be read";
        return std::nullopt;
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Reaching the end sets eof and fail, which is normal; only bad() marks a failed read.
    if (in.bad()) {
        problem = path + ": the meet file cannot be read";
        return std::nullopt;
    }
    return bytes;
}

} // namespace wavelog::meetfile
