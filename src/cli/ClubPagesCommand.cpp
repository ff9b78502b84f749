// wavelog-cli club-pages FILE: the club list web page FILE and one page per club beside it; birth
// years only and no USS numbers unless --private asks for pages kept off the web.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "cli/PathArguments.h"
#include "people/ClubPages.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace wavelog::cli {
namespace {

void setup(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("club-pages", "Write the club list web page FILE and one page per club in its folder");
    auto file = std::make_shared<std::string>();
    auto keptPrivate = std::make_shared<bool>(false);
    command->add_option("FILE", *file, "List page to write, e.g. clubs.htm (its folder is created when missing)")
        ->required()
        ->check(fileToWrite());
    command->add_flag("--private", *keptPrivate,
                      "Full birth dates and USS numbers, for pages kept off the web (default: birth year only)");
    command->callback([&context, file, keptPrivate] {
        people::ClubPages pages(context.readDatabase());
        const int clubs = pages.makeFiles(*file, *keptPrivate ? people::ClubPages::Privacy::Private
                                                              : people::ClubPages::Privacy::Public);
        std::cout << "Wrote " << *file << " and " << clubs << " club pages\n";
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
