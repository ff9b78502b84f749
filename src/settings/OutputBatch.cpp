/*
 * Keeps a per-thread chain of open batches: each new batch links to the one open before it and
 * takes its place, and commit or destruction restores the outer one. Pending files are renamed in
 * the order added, and the destructor removes any temporaries left.
 */
#include "settings/OutputBatch.h"

#include <cstdio>
#include <stdexcept>

namespace wavelog::settings {
namespace {

thread_local OutputBatch* openBatch = nullptr;

void removeQuietly(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

} // namespace

OutputBatch::OutputBatch() : m_outer(openBatch) {
    openBatch = this;
}

OutputBatch::~OutputBatch() {
    if (m_open)
        openBatch = m_outer;
    for (const auto& p : m_pending)
        removeQuietly(p.temporary);
}

OutputBatch* OutputBatch::current() {
    return openBatch;
}

void OutputBatch::add(std::filesystem::path temporary, std::filesystem::path target, std::string name) {
    m_pending.push_back({std::move(temporary), std::move(target), std::move(name)});
}

void OutputBatch::commit() {
    if (m_open) {
        openBatch = m_outer;
        m_open = false;
    }
    std::vector<Pending> pending;
    // With the list swapped out first, the destructor finds nothing to remove, whether the files
    // were renamed or were removed here after a failure.
    pending.swap(m_pending);
    for (std::size_t i = 0; i < pending.size(); ++i) {
        std::error_code ec;
        std::filesystem::rename(pending[i].temporary, pending[i].target, ec);
        if (ec) {
            for (std::size_t j = i; j < pending.size(); ++j)
                removeQuietly(pending[j].temporary);
            throw std::runtime_error(pending[i].name + ": the file cannot be put in place (" + ec.message() + ")");
        }
    }
}

} // namespace wavelog::settings
