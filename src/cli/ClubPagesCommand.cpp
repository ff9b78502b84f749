// wavelog-cli club-pages FILE: the club list web page FILE and one page per club beside it.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "people/ClubPages.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace wavelog::cli {
namespace {

void setup(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("club-pages", "Write the club list web page FILE and one page per club in its folder");
    auto file = std::make_shared<std::string>();
    command->add_option("FILE", *file, "List page to write, e.g. clubs.htm")->required();
    command->callback([&context, file] {
        people::ClubPages pages(context.database());
        const int clubs = pages.makeFiles(*file);
        std::cout << "Wrote " << *file << " and " << clubs << " club pages\n";
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
