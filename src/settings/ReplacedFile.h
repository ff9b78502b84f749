// An output file that replaces its namesake only when it is whole: the text goes to a temporary
// file beside it (the name plus ".partial"), and commit() puts that in its place. A job that fails,
// or is stopped halfway, leaves the old file (or none) under the name, never a cut-off one that a
// reader would take for a whole one.
#pragma once

#include <filesystem>
#include <fstream>

namespace wavelog::settings {

// Creates the folder and any missing folders above it; throws std::runtime_error naming the folder
// when it cannot be created (no right to write there, a file of that name). An empty path is the
// working folder and needs nothing.
void makeOutputFolder(const std::filesystem::path& folder);

class ReplacedFile {
public:
    // Opens the temporary file; throws std::runtime_error "FILE: cannot create the file" naming the
    // final name when it cannot be opened.
    explicit ReplacedFile(const std::filesystem::path& path);
    // Throws the temporary file away unless commit() was reached.
    ~ReplacedFile();
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

    // The stream to write to (binary: what is written is what the file holds).
    std::ofstream& stream() { return m_out; }

    // Flushes, closes and renames the temporary file to the final name, replacing an old file.
    // Throws std::runtime_error naming the file when the writing failed (a full disk); the
    // temporary file is then gone and the old file, if any, untouched.
    void commit();

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    std::filesystem::path m_partial;
    std::ofstream m_out;
    bool m_done = false;
};

} // namespace wavelog::settings
