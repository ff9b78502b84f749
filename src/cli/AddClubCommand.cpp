// wavelog-cli add-club CODE NAME: adds a club to a database that has no registration folder to take
// its clubs from.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "db/InputError.h"
#include "db/Transaction.h"
#include "people/Clubs.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

namespace wavelog::cli {
namespace {

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("add-club", "Add a club (code and name, address optional)");
    auto club = std::make_shared<people::NewClub>();
    command->add_option("CODE", club->code, "Club code, up to 6 characters")->required();
    command->add_option("NAME", club->name, "Club name")->required();
    command->add_option("--address", club->address1, "First address line");
    command->add_option("--address2", club->address2, "Second address line");
    command->add_option("--town", club->town, "Town");
    command->add_option("--state", club->state, "State, 2 letters");
    command->add_option("--zip", club->zip, "Zip code");
    command->add_option("--phone", club->phone, "Phone number");
    command->add_option("--coach", club->coach, "Coach");
    command->add_option("--email", club->email, "E-mail address");
    command->callback([&context, club] {
        db::dBase& db = context.database();
        db::Transaction transaction(db);
        db::Key key = 0;
        try {
            key = people::Clubs(db).addClub(*club);
        } catch (const db::InputError& e) {
            // The code is the command's first argument, not an option main could name.
            throw CliError(std::string("CODE ") + e.what());
        }
        transaction.commit();
        std::cout << "Added club " << club->code << " (key " << key << ")\n";
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
