// wavelog-cli relations: makes the relations of the swims table to meets and swimmers in a database
// that lacks them.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "db/Schema.h"
#include "db/dBase.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace wavelog::cli {
namespace {

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("relations", "Create the relations meet_event and Swimmer_event where missing");
    command->callback([&context] {
        db::dBase& db = context.database();
        const bool had = db::Schema::hasRelation(db, "Meets") && db::Schema::hasRelation(db, "Swimmers");
        db::Schema::createRelations(db);
        std::cout << (had ? "The relations exist already; nothing changed.\n" : "Relations created.\n");
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
