// wavelog-cli upgrade: brings a database of an older Wavelog up to this program's schema version, the
// one change that commands which only read refuse to make on their own.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "db/version.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace wavelog::cli {
namespace {

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("upgrade", "Upgrade a database of an older Wavelog to this schema version");
    command->callback([&context] {
        auto& db = context.database();
        std::cout << context.databaseFile() << ": schema version " << db::version(db).getVersion() << "\n";
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
