// wavelog-cli: every job of Wavelog from the command line, over the same core as the desktop program.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "cli/PdfHelper.h"
#include "cli/PdfOutput.h"
#include "db/DbBusy.h"
#include "db/DbError.h"
#include "db/InputError.h"
#include "settings/ProgramVersion.h"

#include <CLI/CLI.hpp>
#include <csignal>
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
    // A file size limit (ulimit -f) then fails the write, which is reported naming the file, instead
    // of killing the program halfway through a job.
    std::signal(SIGXFSZ, SIG_IGN);

    CLI::App app{"Wavelog: a swimming district's results database", "wavelog-cli"};
    app.require_subcommand(0, 1);
    app.fallthrough();
    // Commands take the plain footer when they are added; the ones that ask or import set their own.
    app.footer(plainCommandFooter);
    app.set_version_flag("--version", std::string("wavelog-cli ") + wavelog::settings::programVersion(),
                         "Print the version and exit");
    CliContext context;
    app.add_option("--db", context.dbOption,
                   "Results database file (default: the one the settings file wavelog.ini names)");
    app.add_option("--wait", context.waitOption,
                   "Seconds to wait for another program that is using the database (default 30)");

    for (const auto& setup : CommandRegistry::all())
        setup(app, context);
    app.footer("Exit status: 0 done; 1 error; 3 nothing changed on purpose (a question not answered yes, a\n"
               "dry run, an import with nothing to store). Each command's --help tells its own.");

    // Every command's failure ends here, reported once.
    try {
        app.parse(argc, argv);
    } catch (const PdfHandOver&) {
        // A PDF was asked for: the helper, which has Qt's printing, runs the whole command.
        return PdfHelper::run(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version are parse "errors" that exit 0; every other one is a usage error,
        // said on one line like every other failure.
        if (e.get_exit_code() == 0)
            return app.exit(e) == 0 ? exitStatus::done : exitStatus::error;
        std::cerr << "error: " << e.what() << " (wavelog-cli --help lists the commands and options)\n";
        return exitStatus::error;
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
