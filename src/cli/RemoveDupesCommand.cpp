// wavelog-cli remove-dupes: deletes the swims a swimmer has stored more than once.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "cli/Progress.h"
#include "people/DuplicateRemoval.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace wavelog::cli {
namespace {

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("remove-dupes",
                                       "Delete repeated swims (same swimmer, stroke, distance, time and meet date)");
    command->callback([&context] {
        Progress progress;
        people::DuplicateRemoval dupes(context.database());
        dupes.setProgress([&progress](long swimmer) { progress.show("swimmer " + std::to_string(swimmer)); });
        const int deleted = dupes.remove();
        progress.done();
        std::cout << "Removed " << deleted << " duplicate swims\n";
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
