// The files of one job put in place together: while a batch is open on a thread, every
// ReplacedFile made on that thread is written whole under its temporary name and waits; commit()
// renames them all into place at the end. A job that fails anywhere before leaves every old output
// as it was, not some new and some old.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wavelog::settings {

class OutputBatch {
public:
    // Becomes the open batch of this thread (batches nest: the inner one is open until it ends).
    OutputBatch();
    // Removes the temporary files of a batch that was not committed.
    ~OutputBatch();
    OutputBatch(const OutputBatch&) = delete;
    OutputBatch& operator=(const OutputBatch&) = delete;

    // Puts every finished file in place, in the order they were finished. Throws
    // std::runtime_error naming the file whose rename failed; the files not yet renamed are removed.
    void commit();

    // The batch open on this thread, or none.
    static OutputBatch* current();

    // For ReplacedFile: a finished temporary file to rename to `target` at commit (`name` for
    // messages); the batch owns it from now on.
    void add(std::filesystem::path temporary, std::filesystem::path target, std::string name);

private:
    struct Pending {
        std::filesystem::path temporary;
        std::filesystem::path target;
        std::string name;
    };
    std::vector<Pending> m_pending;
    OutputBatch* m_outer = nullptr;
    bool m_open = true;
};

} // namespace wavelog::settings
