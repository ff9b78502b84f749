// wavelog-cli merges: every merge of two swimmers not taken back, newest first, with its key (the
// one unmerge takes).
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "people/MergeRecord.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace wavelog::cli {
namespace {

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("merges", "List the merges of two swimmers, with the keys unmerge takes");
    command->footer(plainCommandFooter);
    command->callback([&context] {
        // Only the read-only database is needed, since listing changes nothing.
        const auto merges = people::MergeRecord::list(context.readDatabase());
        // An empty list prints one line instead of a bare header.
        if (merges.empty()) {
            std::printf("No merges.\n");
            return;
        }
        // Column widths are fixed. A longer name and key pushes the later columns right; it is
        // never cut.
        std::printf("%6s  %-19s  %-38s  %-38s  %5s\n", "Merge", "Merged at (UTC)", "Kept", "Merged into it", "Rows");
        // Each swimmer is shown with its key in parentheses, e.g. "Ann Lee (42)", so that either
        // key can be used with other commands.
        for (const auto& m : merges)
            std::printf("%6lld  %-19s  %-38s  %-38s  %5ld\n", static_cast<long long>(m.mergeKey), m.mergedAt.c_str(),
                        (m.keptName + " (" + std::to_string(m.keptKey) + ")").c_str(),
                        (m.otherName + " (" + std::to_string(m.otherKey) + ")").c_str(), m.rowsMoved);
        std::fflush(stdout);
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
