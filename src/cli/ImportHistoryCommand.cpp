// wavelog-cli import-history SOURCE: an old results database's clubs, swimmers, meets, swims,
// splits, lead-offs and relay legs into a new, empty database, keys kept.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "import/history/HistoryImport.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace wavelog::cli {
namespace {

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "import-history",
        "Bring an old results database into a new, empty database: a folder of CSV files, one per "
        "table (Clubs.csv, Swimmers.csv, Meets.csv, Events.csv, Relay.csv, MeetType.csv, as Access's text export "
        "or mdb-export write them), or an Access .mdb file when mdbtools is installed");
    auto source = std::make_shared<std::string>();
    command->add_option("SOURCE", *source, "Folder of CSV files, or an .mdb file")->required();
    command->callback([&context, source] {
        const auto report = import::history::HistoryImport::runFrom(context.database(), *source);
        for (const std::string& line : report.lines())
            std::cout << line << "\n";
        std::cout << "Committed.\n";
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
