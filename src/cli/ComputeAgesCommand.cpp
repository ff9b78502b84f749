// wavelog-cli compute-ages: writes every swim's age in whole years at its meet.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "reports/ComputeAges.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace wavelog::cli {
namespace {

void setup(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("compute-ages", "Compute each swim's age from the swimmer's birthday and the meet date");
    command->callback(
        [&context] { std::cout << reports::agesReport(reports::ComputeAges::run(context.database())) << "\n"; });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
