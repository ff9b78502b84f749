// wavelog-cli count-swimmers FILE: the number of distinct swimmer keys in a key file.
#include "cli/CommandRegistry.h"
#include "reports/SwimmerKeyCount.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace wavelog::cli {
namespace {

void setup(CLI::App& app, CliContext&) {
    auto* command = app.add_subcommand("count-swimmers", "Count the distinct swimmer keys in a key file");
    auto file = std::make_shared<std::string>();
    command->add_option("FILE", *file, "Key file, e.g. topkeys.txt")->required();
    command->callback([file] {
        // Written as the count has always been shown: a number with its sign blank, then " Swimmers".
        std::cout << " " << reports::SwimmerKeyCount::count(*file) << " Swimmers\n";
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
