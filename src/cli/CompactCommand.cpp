// wavelog-cli compact [--yes]: compacts the results database, keeping the file as it was as
// ROOT.mdo; the backup of an earlier compaction is replaced only after asking (--yes skips the
// question), so that the newest backup is the one kept.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "cli/Confirmation.h"
#include "people/Compaction.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <memory>

namespace wavelog::cli {
namespace {

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "compact", "Compact the database; the file as it was is kept beside it with the extension .mdo (the .mdo "
                   "of an earlier compaction is replaced after asking, or with --yes: the newest backup is kept)");
    auto yes = std::make_shared<bool>(false);
    command->add_flag("--yes", *yes, "Replace the backup of an earlier compaction without asking");
    command->footer(changingCommandFooter);
    command->callback([&context, yes] {
        auto& db = context.database();
        const std::string path = db.getPath();
        const std::string backup = people::Compaction::backupName(path);
        auto oldBackup = people::Compaction::OldBackup::Keep;
        if (std::filesystem::exists(backup)) {
            if (!confirmed(*yes, backup + " holds the backup of an earlier compaction. Replace it with the file as it "
                                          "is now?")) {
                std::cout << "Nothing was changed: " << backup
                          << " is kept; answer y, or run again with --yes to replace it\n";
                context.setStatus(exitStatus::notCommitted);
                return;
            }
            oldBackup = people::Compaction::OldBackup::Replace;
        }
        people::Compaction::compact(db, oldBackup);
        std::cout << "Compacted " << path << "; the file as it was is kept as " << backup << "\n";
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
