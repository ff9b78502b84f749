// wavelog-cli create PATH: a new results database with every table, seed row, relation and the
// version row, and the unattached club UN.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "db/dBase.h"
#include "people/NewDatabase.h"
#include "text/TextCase.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

namespace wavelog::cli {
namespace {

// The base name createDB wants: the name without a trailing ".mdb", which it appends again.
std::string baseName(const std::string& path) {
    if (path.size() > 4 && text::equalsNoCase(std::string_view(path).substr(path.size() - 4), ".mdb"))
        return path.substr(0, path.size() - 4);
    return path;
}

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("create", "Create a new, empty results database (\".mdb\" is appended)");
    auto path = std::make_shared<std::string>();
    auto force = std::make_shared<bool>(false);
    command->add_option("PATH", *path, "File to create")->required();
    command->add_flag("--force", *force, "Replace an existing file of that name (everything in it is lost)");
    command->callback([path, force, &context] {
        const std::string base = baseName(*path);
        const std::string file = base + ".mdb";
        if (std::filesystem::exists(file) && !*force)
            throw CliError(file + ": the file exists; use --force to replace it (everything in it is lost)");
        context.reportFailuresAgainst(file);
        db::dBase db;
        people::createNewDatabase(db, base);
        std::cout << "Created " << db.getPath() << "\n";
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
