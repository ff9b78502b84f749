// wavelog-cli remove-zero-times [--yes]: deletes the swims stored with a time of 0, after saying how
// many go (asked on a terminal; --yes skips the question).
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "cli/Confirmation.h"
#include "people/ZeroTimeRemoval.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace wavelog::cli {
namespace {

// The callback is registered now and runs only when app.parse in main selects this command, after
// setup has returned.
void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("remove-zero-times",
                                       "Delete the swims stored with a time of 0, with their splits and relay legs");
    // The flag lives in a shared_ptr because CLI11 writes through the reference bound here during
    // parsing, and the callback's copy of the pointer keeps that bool alive until it is read.
    auto yes = std::make_shared<bool>(false);
    command->add_flag("--yes", *yes, "Delete them without asking");
    command->footer(changingCommandFooter);
    command->callback([&context, yes] {
        auto& db = context.database();
        const auto found = people::ZeroTimeRemoval::count(db);
        // With no zero-time swims the command returns before asking anything, and the context's
        // exit status is left as it is.
        if (found.swims == 0) {
            std::cout << "No swim has a time of 0: nothing to delete\n";
            return;
        }
        const std::string what = std::to_string(found.swims) + " swims with a time of 0 (and " +
                                 std::to_string(found.splits) + " splits of them)";
        // count only counted, so nothing is gone yet when the question is declined or cannot be
        // asked.
        if (!confirmed(*yes, "Delete " + what + "?")) {
            std::cout << what << " found; nothing was deleted: answer y, or run again with --yes to delete them\n";
            // Declining is reported through notCommitted, the "nothing changed on purpose" status,
            // not as an error.
            context.setStatus(exitStatus::notCommitted);
            return;
        }
        // The message prints the counts remove returns, not the ones counted before the question.
        const auto counts = people::ZeroTimeRemoval::remove(db);
        std::cout << "Deleted " << counts.swims << " swims with a time of 0 and " << counts.splits
                  << " splits of them\n";
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
