// wavelog-cli import-meet FILE: imports a meet of the meet-manager program (.mt4 or .mt6 with the
// record files beside it) with the options of the import dialog in meet-file mode, in one
// transaction that is committed only when confirmed.
#include "cli/CliImportInteraction.h"
#include "cli/CommandRegistry.h"

#include <CLI/CLI.hpp>
#include <memory>

namespace wavelog::cli {
namespace {

void setup(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("import-meet", "Import a meet file (.mt4 or .mt6) and the record files beside it");
    auto o = std::make_shared<ImportCommandOptions>();
    addImportOptions(*command, *o);
    command->add_option("--date", o->date, "Meet date MM-DD-YYYY (default: the meet file's)");
    command->add_flag("--splits", o->splits, "Import the split times of individual swims");
    command->callback([o, &context] { runImportCommand(context, *o, import::FileKind::MeetFile); });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
