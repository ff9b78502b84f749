// wavelog-cli team-file: a team file (.tea, in the working folder) with the best times in one
// course of every swimmer of a key file.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "cli/ReportSupport.h"
#include "db/Codes.h"
#include "db/Date.h"
#include "reports/ReportFile.h"
#include "reports/teamfile.h"
#include "text/TextCase.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

namespace wavelog::cli {
namespace {

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("team-file", "Write KEYFILE's root name + .tea (best times per swimmer) "
                                                    "into the working folder");
    auto keyFile = std::make_shared<std::string>();
    auto course = std::make_shared<std::string>();
    command->add_option("KEYFILE", *keyFile, "Text file of swimmer keys")->required();
    command->add_option("--course", *course, "YDS, LCM or SCM")->required();
    command->callback([&context, keyFile, course] {
        const db::Key courseKey = courseOption(*course);
        reports::teamfile team(context.readDatabase());
        context.protectInput(*keyFile, "the key file");
        const auto written = team.buildTeam(*keyFile, courseKey, std::filesystem::current_path(), db::localToday());
        std::cout << "Wrote " << written.string() << "\n";
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
