// wavelog-cli merge-swimmers KEEP OTHER [--yes]: moves every swim, split, lead-off and relay leg of
// OTHER to KEEP, fills KEEP's empty details from it and removes OTHER; `unmerge` takes it back.
// Asks on the terminal first; without one, and without --yes, it only tells what would move.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "cli/Confirmation.h"
#include "cli/NumberOption.h"
#include "people/SwimmerMerge.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <limits>

namespace wavelog::cli {
namespace {

// The swimmer's name, then its key and, only when stored, its club code and birthday, e.g. "… (key
// 12, ABC)" for key 12 of club ABC with no birthday.
std::string described(const people::DuplicateSwimmer& s) {
    return s.name() + " (key " + std::to_string(s.key) + (s.clubCode.empty() ? "" : ", " + s.clubCode) +
           (s.birthday.empty() ? "" : ", born " + s.birthday) + ")";
}

// The text reads "<other> into <kept>: <movesText> move", then "; it takes a, b" listing the
// fields KEEP gains, with a comma before each field after the first.
std::string whatMoves(const people::MergePreview& p) {
    std::string text = described(p.other) + " into " + described(p.kept) + ": " + p.movesText() + " move";
    if (!p.fieldsTaken.empty()) {
        text += "; it takes";
        for (std::size_t i = 0; i < p.fieldsTaken.size(); ++i)
            text += (i ? ", " : " ") + p.fieldsTaken[i];
    }
    return text;
}

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "merge-swimmers", "Merge swimmer OTHER into KEEP: its swims, splits and relay legs move, its row goes");
    auto keep = std::make_shared<std::string>();
    auto other = std::make_shared<std::string>();
    auto yes = std::make_shared<bool>(false);
    command->add_option("KEEP", *keep, "The key of the swimmer to keep (as `duplicates` lists it)")->required();
    command->add_option("OTHER", *other, "The key of the swimmer merged into it and removed")->required();
    command->add_flag("--yes", *yes, "Merge without asking");
    command->footer(changingCommandFooter);
    command->callback([&context, keep, other, yes] {
        // Both keys are read from text and bounded to 1 through the largest db::Key, so the
        // static_casts below cannot narrow.
        constexpr std::int64_t keyMax = std::numeric_limits<db::Key>::max();
        const auto keepKey = static_cast<db::Key>(numberOption("KEEP", *keep, 1, keyMax));
        const auto otherKey = static_cast<db::Key>(numberOption("OTHER", *other, 1, keyMax));
        auto& db = context.database();
        people::SwimmerMerge merger(db);
        // The preview checks the pair before anything is written. A non-empty refusal ends the
        // command with an error and no change.
        const auto preview = merger.preview(keepKey, otherKey);
        if (!preview.refusal.empty())
            throw CliError("not merged: " + preview.refusal);
        const std::string what = whatMoves(preview);
        // A declined merge sets the notCommitted status, so a script can tell "nothing changed"
        // apart from success.
        if (!confirmed(*yes, "Merge " + what + "?")) {
            std::cout << "Merge " << what << "\nNothing was merged: answer y, or run again with --yes to merge\n";
            context.setStatus(exitStatus::notCommitted);
            return;
        }
        // The merge uses the keys the preview settled on, not the raw arguments. The returned key
        // names this merge for unmerge.
        const db::Key mergeKey = merger.merge(preview.kept.key, preview.other.key);
        std::cout << "Merged " << what << "\nMerge " << mergeKey << " (wavelog-cli unmerge " << mergeKey
                  << " takes it back)\n";
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
