// wavelog-cli update-swimmers DIR [--format-year 1999|2000]: adds or overwrites the swimmers of the
// USS registration athlete table (Athlete2 for the 1999 format, athlete3 for 2000).
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "cli/PathArguments.h"
#include "cli/Progress.h"
#include "people/RegistrationUpdate.h"
#include "settings/Setup.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace wavelog::cli {
namespace {

// An empty --format-year falls back to the settings' table name; "1999" gives Athlete2, and
// anything else gives athlete3, which is only "2000" because IsMember admits nothing else.
std::string athleteTable(const std::string& formatYear) {
    if (formatYear.empty())
        return settings::Setup::forProgram().getAthleteFilename();
    return formatYear == "1999" ? "Athlete2" : "athlete3";
}

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("update-swimmers",
                                       "Add or update the swimmers from a USS registration folder (athlete table)");
    auto folder = std::make_shared<std::string>();
    auto year = std::make_shared<std::string>();
    command->add_option("DIR", *folder, "Folder of the USS dBase-III files")->required()->check(existingFolder());
    command->add_option("--format-year", *year, "Format of the files (default: the settings' format year)")
        ->check(CLI::IsMember({"1999", "2000"}));
    command->callback([&context, folder, year] {
        const std::string table = athleteTable(*year);
        // This check comes before context.database(), so a missing table name fails without
        // opening the database.
        if (table.empty())
            throw CliError("the settings' registration format year names no athlete table; use --format-year "
                           "1999 or 2000");
        auto& db = context.database();
        Progress progress;
        people::RegistrationUpdate update(db);
        // The progress reference stays valid because update and progress share the callback's
        // scope.
        update.setProgress([&progress](std::string_view name) { progress.show(name); });
        const auto counts = update.updateSwimmers(*folder, table);
        progress.done();
        std::cout << "Swimmers updated: " << counts.added << " added, " << counts.updated << " updated, "
                  << counts.passedOver << " rows without name or USS ID passed over\n";
    });
}

// Registration adds setup to CommandRegistry, and main calls it before parsing.
RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
