// wavelog-cli remove-zero-times [--yes]: deletes the swims stored with a time of 0; without --yes it
// only tells how many there are.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "people/ZeroTimeRemoval.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace wavelog::cli {
namespace {

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("remove-zero-times",
                                       "Delete the swims stored with a time of 0, with their splits and relay legs");
    auto yes = std::make_shared<bool>(false);
    command->add_flag("--yes", *yes, "Delete them (without it, the command only counts them)");
    command->callback([&context, yes] {
        auto& db = context.database();
        if (!*yes) {
            const auto counts = people::ZeroTimeRemoval::count(db);
            std::cout << counts.swims << " swims have a time of 0 (" << counts.splits
                      << " splits belong to them); nothing was deleted: run again with --yes to delete them\n";
            return;
        }
        const auto counts = people::ZeroTimeRemoval::remove(db);
        std::cout << "Deleted " << counts.swims << " swims with a time of 0 and " << counts.splits
                  << " splits of them\n";
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
