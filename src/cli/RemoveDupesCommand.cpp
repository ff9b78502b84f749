// wavelog-cli remove-dupes [--yes]: deletes the swims a swimmer has stored more than once, after
// saying how many go (asked on a terminal; --yes skips the question).
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "cli/Confirmation.h"
#include "cli/Progress.h"
#include "people/DuplicateRemoval.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace wavelog::cli {
namespace {

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("remove-dupes",
                                       "Delete repeated swims (same swimmer, stroke, distance, time and meet date)");
    auto yes = std::make_shared<bool>(false);
    command->add_flag("--yes", *yes, "Delete them without asking");
    command->footer(changingCommandFooter);
    command->callback([&context, yes] {
        // The progress line lives for the whole callback, so both counting and deleting can report
        // the swimmer in hand.
        Progress progress;
        people::DuplicateRemoval dupes(context.database());
        // Each report shows the swimmer's number, e.g. "swimmer 1234".
        dupes.setProgress([&progress](long swimmer) { progress.show("swimmer " + std::to_string(swimmer)); });
        const int found = dupes.count();
        // The line is cleared before any message, so the message does not land on top of the
        // progress text.
        progress.done();
        if (found == 0) {
            std::cout << "No swim is stored twice: nothing to delete\n";
            return;
        }
        const std::string what = std::to_string(found) + " repeated swims";
        // A declined deletion sets the notCommitted status, so a script can tell "nothing changed"
        // apart from success.
        if (!confirmed(*yes, "Delete " + what + "?")) {
            std::cout << what << " found; nothing was deleted: answer y, or run again with --yes to delete them\n";
            context.setStatus(exitStatus::notCommitted);
            return;
        }
        // The printed number is what remove reports, counted separately from found.
        const int deleted = dupes.remove();
        // The line is cleared again because remove can redraw it while deleting.
        progress.done();
        std::cout << "Removed " << deleted << " duplicate swims\n";
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
