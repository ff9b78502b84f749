// wavelog-cli compact: compacts the results database, keeping the file as it was as ROOT.mdo.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "people/Compaction.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace wavelog::cli {
namespace {

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "compact", "Compact the database; the file as it was is kept beside it with the extension .mdo (an "
                   "existing .mdo file is never replaced: the command then refuses)");
    command->callback([&context] {
        auto& db = context.database();
        const std::string path = db.getPath();
        const std::string backup = people::Compaction::compact(db);
        std::cout << "Compacted " << path << "; the file as it was is kept as " << backup << "\n";
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
