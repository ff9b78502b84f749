// A temporary folder that belongs to one fuzzing process: the readers take file names, so every
// input is written to a file here first. The folder is removed when the process ends normally.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace wavelog::fuzz {

// The process's folder, made on first use under the system's temporary folder (TMPDIR).
const std::filesystem::path& fuzzFolder();

// Writes the bytes to the file of that name in the process's folder, replacing it, and returns
// its path.
std::filesystem::path writeInput(std::string_view name, std::string_view bytes);
std::filesystem::path writeInput(std::string_view name, const std::uint8_t* data, std::size_t size);

// Removes every file of the process's folder, so that one input never sees another's files.
void emptyFuzzFolder();

} // namespace wavelog::fuzz
