// wavelog-cli import-sdif FILE: imports an SDIF result file with the options of the import dialog,
// in one transaction that is committed only when confirmed.
#include "cli/CliContext.h"
#include "cli/CliImportInteraction.h"
#include "cli/CommandRegistry.h"
#include "import/ImportError.h"
#include "import/ImportInteraction.h"
#include "import/SDIFile.h"
#include "import/SdifContent.h"
#include "people/Clubs.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

namespace wavelog::cli {
namespace {

struct SdifOptions {
    ImportCommandOptions common;
    bool requireLsc = false;
    bool ignoreClubs = false;
};

void run(const SdifOptions& o, CliContext& context) {
    import::SDIFile file;
    // As a click on the file does: the heading fills the dialog's texts.
    file.readMeet(o.common.file);
    // A file that is not SDIF is refused before any of its options are checked or asked for.
    if (!file.heading().startsWithA0)
        throw import::ImportError(o.common.file, 0,
                                  std::string(import::prompts::notSdif) +
                                      ": its first record is not an A0 file description");
    import::ImportRequest request = o.common.request();
    request.requireLsc = o.requireLsc;
    request.ignoreClubs = o.ignoreClubs;
    // An entry file or a roster is said to be one once the options are checked, before a missing
    // name or location is asked for.
    if (!import::SdifContent::holdsResults(o.common.file)) {
        std::cerr << "note: " << import::SdifContent::noResultsText(o.common.file) << "\n";
        context.setStatus(exitStatus::notCommitted);
        return;
    }
    db::dBase& db = context.database();
    const import::ImportOptions options =
        import::resolve(request, {file.Meetname(), file.MeetLocation(), file.getMeetCourse(), {}, false}, db);

    CliImportInteraction interaction(o.common);
    interaction.checkAliases(db);
    const auto outcome = runImport(db, interaction, o.common.file, [&] {
        // Unknown clubs taken as unattached need the club UN; added inside the import, so that a
        // roll-back takes it back too.
        if (o.common.unattached)
            people::Clubs(db).ensureUnattached();
        return file.Import(db, o.common.file, options, interaction);
    });
    if (outcome != import::ImportRun::Outcome::Committed)
        context.setStatus(exitStatus::notCommitted);
}

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("import-sdif", "Import an SDIF meet results file (.cl2, .sd3, ...)");
    auto o = std::make_shared<SdifOptions>();
    addImportOptions(*command, o->common);
    command->add_flag("--require-lsc", o->requireLsc, "Take only swimmers whose USS number carries the LSC");
    command->add_flag("--ignore-clubs", o->ignoreClubs,
                      "Ignore club initials: store swimmers of unresolved clubs with no club (regional or zone teams)");
    command->callback([o, &context] { run(*o, context); });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
