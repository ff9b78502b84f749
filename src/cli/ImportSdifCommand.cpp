// wavelog-cli import-sdif FILE: imports an SDIF result file with the options of the import dialog,
// in one transaction that is committed only when confirmed.
#include "cli/CliImportInteraction.h"
#include "cli/CommandRegistry.h"

#include <CLI/CLI.hpp>
#include <memory>

namespace wavelog::cli {
namespace {

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("import-sdif", "Import an SDIF meet results file (.cl2, .sd3, ...)");
    auto o = std::make_shared<ImportCommandOptions>();
    addImportOptions(*command, *o);
    command->add_flag("--require-lsc", o->requireLsc, "Take only swimmers whose USS number carries the LSC");
    command->add_flag("--store-without-club", o->storeWithoutClub,
                      "Store the swimmers of clubs neither known nor aliased without a club (regional or zone "
                      "teams); their relays are passed over");
    // The option's first name, kept for scripts written before it was renamed.
    command->add_flag("--ignore-clubs", o->storeWithoutClub)->group("");
    command->callback([o, &context] { runImportCommand(context, *o, import::FileKind::Sdif); });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
