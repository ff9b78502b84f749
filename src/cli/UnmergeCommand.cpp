// wavelog-cli unmerge ID [--yes]: takes a merge of two swimmers back: the merged swimmer returns
// under its own key with its swims, splits and relay legs. Asks on the terminal first; without one,
// and without --yes, it only tells what would be taken back.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "cli/Confirmation.h"
#include "cli/NumberOption.h"
#include "people/MergeRecord.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <limits>

namespace wavelog::cli {
namespace {

people::MergeEntry findMerge(db::dBase& db, db::Key key) {
    for (const auto& merge : people::MergeRecord::list(db))
        if (merge.mergeKey == key)
            return merge;
    throw CliError("no merge of key " + std::to_string(key) + " (wavelog-cli merges lists them)");
}

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("unmerge", "Take a merge of two swimmers back");
    auto key = std::make_shared<std::string>();
    auto yes = std::make_shared<bool>(false);
    command->add_option("ID", *key, "The merge's key, as `merges` lists it")->required();
    command->add_flag("--yes", *yes, "Take it back without asking");
    command->footer(changingCommandFooter);
    command->callback([&context, key, yes] {
        const auto mergeKey = static_cast<db::Key>(numberOption("ID", *key, 1, std::numeric_limits<db::Key>::max()));
        auto& db = context.database();
        const auto merge = findMerge(db, mergeKey);
        const std::string what = merge.otherName + " (key " + std::to_string(merge.otherKey) + ") out of " +
                                 merge.keptName + " (key " + std::to_string(merge.keptKey) + "), " +
                                 std::to_string(merge.rowsMoved) + " rows back";
        if (!confirmed(*yes, "Take back merge " + std::to_string(merge.mergeKey) + ": " + what + "?")) {
            std::cout << "Take back " << what << "\nNothing was changed: answer y, or run again with --yes\n";
            context.setStatus(exitStatus::notCommitted);
            return;
        }
        people::MergeRecord::undo(db, merge.mergeKey);
        std::cout << "Took back " << what << "\n";
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
