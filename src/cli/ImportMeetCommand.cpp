// wavelog-cli import-meet FILE: imports a meet of the meet-manager program (.mt4 or .mt6 with the
// record files beside it) with the options of the import dialog in meet-file mode, in one
// transaction that is committed only when confirmed.
#include "cli/CliContext.h"
#include "cli/CliImportInteraction.h"
#include "cli/CommandRegistry.h"
#include "import/Meet5Data.h"
#include "people/Clubs.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

namespace wavelog::cli {
namespace {

struct MeetOptions {
    ImportCommandOptions common;
    std::string date; // MM-DD-YYYY; empty: the meet file's
    bool splits = false;
};

void run(const MeetOptions& o, CliContext& context) {
    db::dBase& db = context.database();
    import::Meet5Data data(db);
    // As a click on the file does: the heading fills the dialog's texts.
    const auto heading = data.read_meet(o.common.file);
    if (!heading)
        throw CliError(data.problems().front());
    import::ImportRequest request = o.common.request();
    request.date = o.date;
    request.importSplits = o.splits;
    const import::ImportOptions options =
        import::resolve(request, {heading->name, heading->location, heading->course, heading->date, true}, db);

    CliImportInteraction interaction(o.common);
    interaction.checkAliases(db);
    const auto outcome = runImport(db, interaction, o.common.file, [&] {
        if (o.common.unattached)
            people::Clubs(db).ensureUnattached();
        data.setOptions(options);
        import::ImportSummary summary = data.Import(o.common.file, options.addUnmatched, interaction);
        // What the record files held that could not be read goes out with the summary.
        for (const auto& problem : data.problems())
            std::cerr << "warning: " << problem << "\n";
        return summary;
    });
    if (outcome != import::ImportRun::Outcome::Committed)
        context.setStatus(exitStatus::notCommitted);
}

void setup(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("import-meet", "Import a meet file (.mt4 or .mt6) and the record files beside it");
    auto o = std::make_shared<MeetOptions>();
    addImportOptions(*command, o->common);
    command->add_option("--date", o->date, "Meet date MM-DD-YYYY (default: the meet file's)");
    command->add_flag("--splits", o->splits, "Import the split times of individual swims");
    command->callback([o, &context] { run(*o, context); });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
