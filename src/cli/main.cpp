// wavelog-cli: every job of Wavelog from the command line, over the same core as the desktop program.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "db/DbBusy.h"
#include "db/DbError.h"
#include "db/InputError.h"

#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

namespace {

// An option value the core refused, told in the terms of the command line: the option's name is
// the error's field.
std::string optionText(const wavelog::db::InputError& e) {
    if (e.missing())
        return std::string(e.what()) + " (the file gives none; use --" + e.field() + ")";
    return "--" + e.field() + " " + e.what();
}

} // namespace

int main(int argc, char** argv) {
    using namespace wavelog::cli;

    CLI::App app{"Wavelog: a swimming district's results database", "wavelog-cli"};
    app.require_subcommand(0, 1);
    app.fallthrough();
    app.footer("Exit status: 0 done (an import committed); 3 nothing committed on purpose (import declined or\n"
               "not confirmed, --dry-run, duplicate meet stopped, nothing to store); 1 error.");
    CliContext context;
    app.add_option("--db", context.dbOption,
                   "Results database file (default: the one named by wavelog.ini beside the program)");
    app.add_option("--wait", context.waitSeconds,
                   "Seconds to wait for another program that is using the database (default 30)")
        ->check(CLI::NonNegativeNumber);

    for (const auto& setup : CommandRegistry::all())
        setup(app, context);

    // Every command's failure ends here, reported once.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help is a parse "error" that exits 0; every other one is a usage error.
        return app.exit(e) == 0 ? exitStatus::done : exitStatus::error;
    } catch (const wavelog::db::DbBusy& e) {
        std::cerr << "error: " << e.file() << ": " << e.what() << " (nothing was changed)\n";
        return exitStatus::error;
    } catch (const wavelog::db::InputError& e) {
        std::cerr << "error: " << optionText(e) << "\n";
        return exitStatus::error;
    } catch (const std::exception& e) {
        std::cerr << "error: " << wavelog::db::failureText(e, context.failurePlace()) << "\n";
        return exitStatus::error;
    }
    if (app.get_subcommands().empty())
        std::cout << app.help();
    return context.status();
}
