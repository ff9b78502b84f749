/*
 * Reads a key file line by line, splits each line into items, parses each item as a 32-bit whole
 * number and returns how many distinct values it found. It throws at the first item that is not
 * such a number.
 */
#include "reports/SwimmerKeyCount.h"

#include "text/Excerpt.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <vector>

namespace wavelog::reports {

long SwimmerKeyCount::count(const std::string& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw std::runtime_error(file + ": no such key file");
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error(file + ": cannot be read");
    std::vector<std::int32_t> keys;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::size_t start = 0;
        // Using <= lets the item after the last separator be read; start = end + 1 then passes
        // line.size() and ends the loop.
        while (start <= line.size()) {
            std::size_t end = line.find_first_of(" \t,\r", start);
            if (end == std::string::npos)
                end = line.size();
            const std::string_view item(line.data() + start, end - start);
            start = end + 1;
            if (item.empty())
                continue;
            std::int64_t value = 0;
            // from_chars must consume the whole item, so "12a" fails. Parsing into 64 bits first
            // means an out-of-range key is reported instead of wrapping.
            const auto [rest, error] = std::from_chars(item.data(), item.data() + item.size(), value);
            if (error != std::errc() || rest != item.data() + item.size() ||
                value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
                throw std::runtime_error(file + ":" + std::to_string(number) + ": " + text::excerpt(item) +
                                         " is not a swimmer key (a whole number)");
            keys.push_back(static_cast<std::int32_t>(value));
        }
    }
    if (in.bad())
        throw std::runtime_error(file + ": cannot be read");
    // Sorting brings duplicates together for unique: keys 5, 3, 5 give 3, 5 and a count of 2.
    std::sort(keys.begin(), keys.end());
    return static_cast<long>(std::unique(keys.begin(), keys.end()) - keys.begin());
}

} // namespace wavelog::reports
