// The failure that ends a command of wavelog-cli.
#pragma once

#include <stdexcept>

namespace wavelog::cli {

// A failure that ends a command; main prints it as one line "error: ..." and exits non-zero.
class CliError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace wavelog::cli
