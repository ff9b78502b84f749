/*
 * Draws and erases a one-line progress display on stderr, only on a terminal; the destructor
 * erases it.
 */
#include "cli/Progress.h"

#include <cstdio>
#include <unistd.h>

namespace wavelog::cli {

Progress::Progress() : m_terminal(isatty(STDERR_FILENO) != 0) {}

Progress::~Progress() {
    done();
}

void Progress::show(std::string_view text) {
    if (!m_terminal)
        return;
    const auto now = std::chrono::steady_clock::now();
    // The first text always shows; later ones within 150 ms of the last are dropped.
    if (m_shown && now - m_last < std::chrono::milliseconds(150))
        return;
    m_last = now;
    m_shown = true;
    // A carriage return plus an erase-line sequence rewrites the line in place.
    std::fprintf(stderr, "\r\x1b[K%.*s", static_cast<int>(text.size()), text.data());
    std::fflush(stderr);
}

void Progress::done() {
    if (!m_shown)
        return;
    std::fprintf(stderr, "\r\x1b[K");
    std::fflush(stderr);
    m_shown = false;
}

} // namespace wavelog::cli
