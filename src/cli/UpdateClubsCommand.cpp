// wavelog-cli update-clubs DIR: adds or overwrites the clubs of the USS registration table Club3.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "cli/PathArguments.h"
#include "cli/Progress.h"
#include "people/RegistrationUpdate.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace wavelog::cli {
namespace {

void setup(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("update-clubs", "Add or update the clubs from a USS registration folder (Club3.dbf)");
    // The shared_ptr keeps the folder string alive until the callback reads it.
    auto folder = std::make_shared<std::string>();
    // existingFolder() is checked while parsing, so a bad DIR fails before the callback opens the
    // database.
    command->add_option("DIR", *folder, "Folder of the USS dBase-III files")->required()->check(existingFolder());
    command->callback([&context, folder] {
        auto& db = context.database();
        Progress progress;
        people::RegistrationUpdate update(db);
        // progress is captured by reference and outlives updateClubs here, because both live in
        // the callback's scope.
        update.setProgress([&progress](std::string_view code) { progress.show(code); });
        const auto counts = update.updateClubs(*folder);
        progress.done();
        std::cout << "Clubs updated: " << counts.added << " added, " << counts.updated << " updated\n";
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
