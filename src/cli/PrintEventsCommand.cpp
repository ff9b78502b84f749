// wavelog-cli print-events: the printed top-time lists of a meet's events, rendered as text or as a
// PDF file (top 25 one event per page, or top 3 many per page); the printed swimmers' keys are
// appended to topkeys.txt in the working folder.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "cli/PdfOutput.h"
#include "cli/Progress.h"
#include "cli/ReportSupport.h"
#include "meetfile/MeetForReports.h"
#include "printing/TextPrinter.h"
#include "printing/TopTimeLists.h"
#include "reports/FastestTimes.h"
#include "settings/OutputBatch.h"
#include "settings/ProtectedFiles.h"
#include "settings/ReplacedFile.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

namespace wavelog::cli {
namespace {

// The values of the command's options, filled by CLI11. An empty course means the meet's own
// course.
struct PrintOptions {
    std::string meetFile;
    bool top3 = false;
    std::string out;
    std::string pdf;
    std::string course;
};

// Renders the chosen lists onto any printer, text or PDF, so both outputs share one path. Progress
// shows the event in hand while it works.
void printLists(db::dBase& db, const PrintOptions& o, const meetfile::Meet& meet, printing::Printer& printer) {
    Progress progress;
    reports::FastestTimes ranking(db);
    // --course overrides the meet file's course, e.g. --course LCM ranks long-course times for a
    // yards meet.
    ranking.setCourseKey(o.course.empty() ? meetCourseKey(meet) : courseOption(o.course));
    printing::TopTimeLists lists(printer);
    lists.setProgress([&progress](const std::string& event) { progress.show(event); });
    if (o.top3)
        lists.printTop3(ranking, meet, printing::TopTimeLists::keyFileName);
    else
        lists.printEvents(ranking, meet, printing::TopTimeLists::keyFileName);
}

void run(CliContext& context, const PrintOptions& o) {
    db::dBase& db = context.readDatabase();
    context.protectInput(o.meetFile, "the meet file");
    const meetfile::Meet meet = meetfile::readMeetForReports(o.meetFile, db);
    // The lists and topkeys.txt are put in place together, once all are whole.
    settings::OutputBatch outputs;
    if (!o.pdf.empty()) {
        settings::ProtectedFiles::check(o.pdf);
        // In wavelog-cli this throws PdfHandOver, and nothing after it runs. In the helper the PDF
        // is written, and only then is the batch committed.
        PdfOutput::print(o.pdf, [&](printing::Printer& printer) { printLists(db, o, meet, printer); });
        outputs.commit();
        return;
    }
    // The --out file is replaced only on commit. Without --out the text goes straight to standard
    // output.
    std::optional<settings::ReplacedFile> file;
    if (!o.out.empty())
        file.emplace(o.out);
    printing::TextPrinter printer(file ? &file->stream() : &std::cout);
    // If printing throws, both commits below are skipped.
    printLists(db, o, meet, printer);
    // The text file is committed before the batch holding topkeys.txt.
    if (file)
        file->commit();
    outputs.commit();
}

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("print-events", "Printed top-time lists of a meet's events, as text; keys "
                                                       "appended to topkeys.txt in the working folder");
    auto options = std::make_shared<PrintOptions>();
    command->add_option("MEETFILE", options->meetFile, "Meet description file (.mt4 or .mt6)")->required();
    command->add_flag("--top3", options->top3, "Top 3 of each event, many events per page");
    auto* out =
        command->add_option("--out", options->out, "Write the pages as text into this file (default: standard output)");
    // excludes makes CLI11 refuse --out and --pdf when both are given.
    command->add_option("--pdf", options->pdf, "Write the pages as a PDF file, as the desktop program prints them")
        ->excludes(out);
    command->add_option("--course", options->course, "YDS, LCM or SCM (default: the meet's course)");
    command->callback([&context, options] { run(context, *options); });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
