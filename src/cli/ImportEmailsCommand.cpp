// wavelog-cli import-emails FILE: club e-mail addresses from a text file, one "CODE address" a line.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "people/ClubEmailImport.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace wavelog::cli {
namespace {

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("import-emails", "Store club e-mail addresses from a text file of lines "
                                                        "\"CLUBCODE address\"");
    // The path is held by a shared_ptr because the callback runs after setup has returned; the
    // lambda's copy keeps alive the string that CLI11 fills.
    auto file = std::make_shared<std::string>();
    command->add_option("FILE", *file, "Text file, one club a line")->required();
    command->callback([&context, file] {
        people::ClubEmailImport import(context.database());
        // The counts keep apart three kinds of line: stored addresses, lines whose code matches no
        // stored club, and lines with no address. All three are printed below.
        const auto counts = import.importFile(*file);
        std::cout << "Stored " << counts.stored << " club e-mail addresses; " << counts.unknownClub
                  << " lines named no stored club, " << counts.noAddress << " lines held no address\n";
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
