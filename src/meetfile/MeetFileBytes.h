// The bytes of a meet description file (.mt4, .mt6), read only when the file can be one: a regular
// file no larger than a meet's event list ever is. A wrong file chosen (a results file of 50 MB, a
// folder) is refused at once, by its size, instead of being read whole first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace wavelog::meetfile {

class MeetFileBytes {
public:
    // Far above the largest meet description (249 events and their sessions fit in a few tens of
    // kilobytes).
    static constexpr std::uintmax_t kMaxBytes = 1024 * 1024;

    // The file's bytes; nullopt when it is a folder, larger than kMaxBytes or unreadable, with
    // `problem` set to a message that names the file and says which.
    static std::optional<std::string> read(const std::string& path, std::string& problem);
};

} // namespace wavelog::meetfile
