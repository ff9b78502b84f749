// wavelog-cli delete-meet KEY [--yes]: takes a meet back with everything stored for it and what its
// import added. Asks on the terminal first; without one, and without --yes, it only tells what would go.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "cli/NumberOption.h"
#include "db/MeetList.h"
#include "db/dBase.h"
#include "text/TextCase.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <limits>
#include <unistd.h>

namespace wavelog::cli {
namespace {

std::string meetName(db::dBase& db, db::Key key) {
    for (const auto& meet : db::MeetList::all(db))
        if (meet.meetKey == key)
            return meet.meetName;
    throw CliError("no meet of key " + std::to_string(key) + " (wavelog-cli meets lists them)");
}

// What goes and, on a line of its own, the swimmers that stay: the same words as the desktop program's question.
std::string whatGoes(const std::string& name, const db::MeetDeletion& counts) {
    const std::string kept = counts.keptText();
    return name + ": " + counts.goesText() + (kept.empty() ? "" : "\n" + kept);
}

bool confirmedOnTerminal(const std::string& what) {
    if (!isatty(STDIN_FILENO) || !isatty(STDERR_FILENO))
        return false;
    std::cerr << "Delete meet " << what << "? [y/N] " << std::flush;
    std::string answer;
    std::getline(std::cin, answer);
    answer = text::trimBlanks(answer);
    return text::equalsNoCase(answer, "y") || text::equalsNoCase(answer, "yes");
}

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "delete-meet", "Delete a meet with its swims, splits, relay legs and the swimmers its import added");
    auto key = std::make_shared<std::string>();
    auto yes = std::make_shared<bool>(false);
    command->add_option("KEY", *key, "The meet's key, as `meets` lists it")->required();
    command->add_flag("--yes", *yes, "Delete without asking");
    command->footer(changingCommandFooter);
    command->callback([&context, key, yes] {
        // Read before the database is opened: a key no meet can have ends the command at once.
        const auto meetKey = static_cast<db::Key>(numberOption("KEY", *key, 1, std::numeric_limits<db::Key>::max()));
        auto& db = context.database();
        const std::string name = meetName(db, meetKey);
        const auto planned = db::MeetList::count(db, meetKey);
        const std::string what = whatGoes(name, planned);
        if (!*yes && !confirmedOnTerminal(what)) {
            std::cout << what << "\nNothing was deleted: answer y, or run again with --yes to delete it\n";
            context.setStatus(exitStatus::notCommitted);
            return;
        }
        const auto done = db::MeetList::remove(db, meetKey);
        std::cout << "Deleted " << whatGoes(name, done) << "\n";
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
