// wavelog-cli info: the schema version and the number of rows in each table.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "db/Schema.h"
#include "db/dBase.h"
#include "db/version.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

namespace wavelog::cli {
namespace {

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("info", "Show the schema version and the number of rows in each table");
    command->callback([&context] {
        db::dBase& db = context.readDatabase();
        std::cout << "Database: " << db.getPath() << "\n";
        std::cout << "Schema version: " << db::version(db).getVersion() << "\n";
        for (const auto& table : db::Schema::tableOrder()) {
            if (!db.tableExists(table)) {
                std::printf("%-16s missing\n", table.c_str());
                continue;
            }
            // Table names come from the program's own list, never from the user.
            const auto rows = db::asInt(db.scalar("SELECT count(*) FROM " + table));
            std::printf("%-16s %lld\n", table.c_str(), static_cast<long long>(rows));
        }
        std::fflush(stdout);
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
