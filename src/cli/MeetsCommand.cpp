// wavelog-cli meets: every stored meet with its key (the one delete-meet takes), date, swims and name.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "db/Date.h"
#include "db/MeetList.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace wavelog::cli {
namespace {

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("meets", "List the stored meets with their keys and numbers of swims");
    command->callback([&context] {
        auto& db = context.readDatabase();
        // The swim counts are fetched once, as a map keyed by meet key, so each meet below costs a
        // lookup rather than a query.
        const auto swims = db::MeetList::swimCounts(db);
        std::printf("%6s  %-10s  %6s  %s\n", "Key", "Date", "Swims", "Meet");
        for (const auto& meet : db::MeetList::all(db)) {
            // A meet with no swims is absent from the map and prints 0.
            const auto found = swims.find(meet.meetKey);
            // A meet with no date prints an empty Date column. The location is added in
            // parentheses only when one is stored, e.g. "Spring Open (Oak Park)".
            std::printf("%6lld  %-10s  %6ld  %s%s\n", static_cast<long long>(meet.meetKey),
                        (meet.meetDate ? db::monthDayYear(*meet.meetDate) : std::string()).c_str(),
                        found == swims.end() ? 0L : found->second, meet.meetName.c_str(),
                        meet.location.empty() ? "" : (" (" + meet.location + ")").c_str());
        }
        std::fflush(stdout);
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
