// A failure that ends an import: a file that cannot be read, or a database error met while storing
// a record. The text names the file and, where there is one, the line.
#pragma once

#include <stdexcept>
#include <string>

namespace wavelog::import {

class ImportError : public std::runtime_error {
public:
    // "FILE: message", or "FILE:LINE: message" when the line is known (above 0).
    ImportError(const std::string& file, long line, const std::string& message)
        : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message) {}
};

} // namespace wavelog::import
