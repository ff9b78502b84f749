// Checks of command-line arguments that name files and folders, so that a file given where a
// folder is meant (or the reverse) is told as such before the command starts.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace wavelog::cli {

// The argument must name a folder that exists; a file there is refused with the folder that holds it.
CLI::Validator existingFolder();

// The argument names a file to be written: a folder there is refused. A missing path passes.
CLI::Validator fileToWrite();

// The argument names a folder to be written into (made when missing): a file there is refused.
CLI::Validator folderToWrite();

} // namespace wavelog::cli
