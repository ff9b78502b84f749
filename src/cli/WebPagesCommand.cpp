// wavelog-cli web-pages: the top-times web site of a meet's events in a folder, with swtext.txt and
// the key files girlkeys.txt, boykeys.txt and neuter.txt in the working folder.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "cli/PathArguments.h"
#include "cli/Progress.h"
#include "cli/ReportSupport.h"
#include "db/Date.h"
#include "meetfile/MeetForReports.h"
#include "reports/FastestTimes.h"
#include "reports/ReportFile.h"
#include "reports/TopTimesPages.h"
#include "settings/OutputBatch.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

namespace wavelog::cli {
namespace {

struct WebOptions {
    std::string meetFile;
    std::string folder;
    std::string course;
};

void run(CliContext& context, const WebOptions& o) {
    db::dBase& db = context.readDatabase();
    context.protectInput(o.meetFile, "the meet file");
    const meetfile::Meet meet = meetfile::readMeetForReports(o.meetFile, db);
    {
        // Every page, swtext.txt and the key files are put in place together, once all are whole.
        settings::OutputBatch outputs;
        Progress progress;
        reports::FastestTimes ranking(db);
        ranking.setCourseKey(o.course.empty() ? meetCourseKey(meet) : courseOption(o.course));
        reports::TopTimesPages pages(ranking, meet);
        pages.setProgress([&progress](const std::string& event) { progress.show(event); });
        pages.makePages(o.folder, std::filesystem::current_path(), db::localToday());
        outputs.commit();
    }
    std::cout << "Wrote the pages of " << meet.numEvents() << " events to " << o.folder << "\n";
}

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("web-pages", "Top-times web pages of a meet's events (frset.htm, frindex.htm, "
                                                    "reslt<p>.htm); swtext.txt and key files in the working folder");
    auto options = std::make_shared<WebOptions>();
    command->add_option("MEETFILE", options->meetFile, "Meet description file (.mt4 or .mt6)")->required();
    command->add_option("--out", options->folder, "Folder for the pages (created when missing)")
        ->required()
        ->check(folderToWrite());
    command->add_option("--course", options->course, "YDS, LCM or SCM (default: the meet's course)");
    command->callback([&context, options] { run(context, *options); });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
