// The progress line of long jobs: what the job has in hand, rewritten in place on stderr when
// stderr is a terminal, and nothing at all otherwise (scripts and tests see only the result).
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace wavelog::cli {

class Progress {
public:
    Progress();
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // Shows the text, at most a few times a second so that the job is not slowed by the terminal.
    void show(std::string_view text);
    // Clears the line; called before the job's own output.
    void done();

private:
    bool m_terminal = false;
    bool m_shown = false;
    std::chrono::steady_clock::time_point m_last{};
};

} // namespace wavelog::cli
