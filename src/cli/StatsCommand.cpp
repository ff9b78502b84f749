// wavelog-cli stats STANDARDSFILE: counts every swim per time-standard class and writes the counts
// to ROOT.txt beside the standards file.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "cli/Progress.h"
#include "reports/Statistics.h"
#include "reports/TimeStandards.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace wavelog::cli {
namespace {

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "stats", "Count every swim per class of a time standards file; the counts go to ROOT.txt beside it");
    // The shared_ptr keeps the parsed path alive after setup returns, so the callback reads what
    // CLI11 wrote.
    auto file = std::make_shared<std::string>();
    command->add_option("STANDARDSFILE", *file, "Time standards database (Times*.mdb)")->required();
    command->callback([&context, file] {
        reports::TimeStandards standards;
        standards.setFile(*file);
        auto& db = context.readDatabase();
        context.protectInput(*file, "the time standards file");
        Progress progress;
        reports::Statistics statistics(db, standards);
        // The lambda holds progress by reference; progress and statistics share this scope, so the
        // reference stays valid while count() runs.
        statistics.setProgress([&progress](std::string_view name) { progress.show(name); });
        const auto counts = statistics.count();
        progress.done();
        const std::string out = reports::Statistics::fileFor(*file);
        reports::Statistics::write(out, counts);
        // counts is ordered by class, so rbegin() is the highest class met; for example, a swim in
        // class 23 gives 23 > 20 and prints the note.
        if (counts.rbegin()->first > 20)
            std::cout << "Classes above 20 were met; their lines follow line 20 in " << out << "\n";
        std::cout << "Wrote " << out << "\n";
        // at(1) needs class 1 among the counts; otherwise it throws std::out_of_range, which main
        // reports as an error.
        std::cout << "Done: " << counts.at(1) << "\n";
    });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
