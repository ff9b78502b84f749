// An output file that replaces its namesake only when it is whole: the bytes go to a temporary file
// beside it, made under a random name that nothing existed under (never through an existing name
// or link), and commit() flushes it to the disk and renames it into place. A job that fails, or is
// stopped halfway, leaves the old file (or none) under the name, never a cut-off one that a reader
// would take for a whole one. A name that is a symbolic link is followed: the file it names is
// replaced whole and the link stays. Protected files (settings::ProtectedFiles) are refused before
// anything is written.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>

namespace wavelog::settings {

class OutputBatch;

// Creates the folder and any missing folders above it; throws std::runtime_error naming the folder
// when it cannot be created (no right to write there, a file of that name). An empty path is the
// working folder and needs nothing.
void makeOutputFolder(const std::filesystem::path& folder);

class ReplacedFile {
public:
    enum class Start {
        Empty,      // the file's new content is all that is written
        OldContent, // the old file's bytes first, to be added to (a file that grows run after run)
    };

    // Checks the name against the protected files and opens the temporary file; throws
    // std::runtime_error naming the file when it is refused or cannot be created.
    explicit ReplacedFile(const std::filesystem::path& path, Start start = Start::Empty);
    // Throws the temporary file away unless commit() was reached.
    ~ReplacedFile();
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

    // The stream to write to (binary: what is written is what the file holds).
    std::ostream& stream();

    // Flushes the temporary file to the disk and renames it to the final name, replacing an old
    // file (keeping its permissions). While an OutputBatch of this thread is open (it was when this
    // file was made) the rename waits for the batch's commit. Throws std::runtime_error naming the
    // file when the writing failed (a full disk, a size limit); the temporary file is then gone and
    // the old file, if any, untouched.
    void commit();

    const std::filesystem::path& path() const { return m_path; }

private:
    class Buffer;

    std::filesystem::path m_path;   // as given: what messages name
    std::filesystem::path m_target; // the file replaced: the path, its links followed
    std::filesystem::path m_temporary;
    std::unique_ptr<Buffer> m_buffer;
    std::unique_ptr<std::ostream> m_out;
    OutputBatch* m_batch = nullptr;
    bool m_done = false;
};

} // namespace wavelog::settings
