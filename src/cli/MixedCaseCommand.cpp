// wavelog-cli mixed-case swimmers|clubs: rewrites names stored in capitals into mixed case.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "people/Clubs.h"
#include "people/Swimmers.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace wavelog::cli {
namespace {

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "mixed-case", "Rewrite names in capitals into mixed case (texts holding a small letter are left alone)");
    // The value is held by a shared_ptr so that the callback, which runs after setup returns,
    // still sees the TABLE value.
    auto which = std::make_shared<std::string>();
    command
        ->add_option("TABLE", *which,
                     "swimmers: first, middle, preferred and last names, address and town; "
                     "clubs: name, first address line and town")
        ->required()
        ->check(CLI::IsMember({"swimmers", "clubs"}));
    command->callback([&context, which] {
        // The writable database is used here because the names are rewritten in place.
        db::dBase& db = context.database();
        if (*which == "swimmers")
            people::Swimmers(db).makeMixedCase();
        else
            people::Clubs(db).mixedConvert();
        std::cout << (*which == "swimmers" ? "Swimmer names" : "Club names") << " converted to mixed case.\n";
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
