// wavelog-cli zone: the zone entry file (swimmer keys of the fastest eligible swimmers of every
// individual event of the zone meet), with an optional printed report rendered as text.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "cli/NumberOption.h"
#include "cli/PdfOutput.h"
#include "cli/Progress.h"
#include "meetfile/MeetForReports.h"
#include "printing/TextPrinter.h"
#include "reports/ZoneEntry.h"
#include "settings/FileIdentity.h"
#include "settings/OutputBatch.h"
#include "settings/ProtectedFiles.h"
#include "settings/ReplacedFile.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

namespace wavelog::cli {
namespace {

// The options are held as text: depth stays a string so numberOption can range-check it and name
// --top in its error, and both defaults come from ZoneEntry.
struct ZoneOptions {
    std::string meetFile;
    std::string depth = std::to_string(reports::ZoneEntry::defaultDepth);
    std::string file = reports::ZoneEntry::defaultFile;
    std::string report;
    std::string reportPdf;
};

// Progress lives only for this one call, and a null report makes ZoneEntry write just the entry
// file; the result is the count make_zone_file returns.
int makeZoneFile(db::dBase& db, const ZoneOptions& o, int depth, const meetfile::Meet& meet,
                 printing::Printer* report) {
    Progress progress;
    reports::ZoneEntry zone(db, meet);
    zone.setProgress([&progress](const std::string& event) { progress.show(event); });
    return zone.make_zone_file(depth, o.file, report);
}

void refuseOneFileTwice(const std::string& a, const std::string& b) {
    // An empty b means that option was not given; otherwise the two files are compared through
    // FileIdentity, not by their path strings.
    if (!b.empty() && settings::FileIdentity(a).sameFileAs(settings::FileIdentity(b)))
        throw CliError(b + ": named both as the zone entry file and as the report");
}

void run(CliContext& context, const ZoneOptions& o) {
    // The --top value must lie in ZoneEntry's minDepth..maxDepth, and it is checked before any
    // file or the database is touched.
    const int depth =
        static_cast<int>(numberOption("--top", o.depth, reports::ZoneEntry::minDepth, reports::ZoneEntry::maxDepth));
    // Both clashes are refused before the database is opened or any output is started.
    refuseOneFileTwice(o.file, o.report);
    refuseOneFileTwice(o.file, o.reportPdf);
    db::dBase& db = context.readDatabase();
    context.protectInput(o.meetFile, "the meet file");
    const meetfile::Meet meet = meetfile::readMeetForReports(o.meetFile, db);
    // The zone entry file and the report are put in place together, once both are whole: a run that
    // fails leaves both old files as they were.
    settings::OutputBatch outputs;
    // The PDF branch sets written from inside the print callback, since PdfOutput::print returns
    // nothing.
    int written = 0;
    if (!o.reportPdf.empty()) {
        // The PDF path is checked against the protected files before PdfOutput starts writing.
        settings::ProtectedFiles::check(o.reportPdf);
        PdfOutput::print(o.reportPdf,
                         [&](printing::Printer& printer) { written = makeZoneFile(db, o, depth, meet, &printer); });
    } else {
        // The optional leaves no ReplacedFile at all when --report is absent.
        std::optional<settings::ReplacedFile> report;
        if (!o.report.empty())
            report.emplace(o.report);
        // Without --report the printer gets a null stream, and makeZoneFile gets nullptr instead
        // of the printer.
        printing::TextPrinter printer(report ? &report->stream() : nullptr);
        written = makeZoneFile(db, o, depth, meet, report ? &printer : nullptr);
        // The text report is committed inside this branch; the entry file follows in
        // outputs.commit.
        if (report)
            report->commit();
    }
    outputs.commit();
    std::cout << "Wrote " << written << " swimmer keys to " << o.file << "\n";
}

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("zone", "Zone entry file: keys of the fastest eligible swimmers per event");
    auto options = std::make_shared<ZoneOptions>();
    command->add_option("MEETFILE", options->meetFile, "The zone meet's description file (.mt4 or .mt6)")->required();
    command->add_option("--top", options->depth, "Swimmers per event, more on a tie (default 5)");
    command->add_option("--file", options->file, "Zone entry file (default zoneswim.txt in the working folder)");
    auto* report = command->add_option("--report", options->report, "Also print the report, as text, into this file");
    // excludes() makes --report and --report-pdf mutually exclusive, so run takes exactly one
    // branch.
    command->add_option("--report-pdf", options->reportPdf, "Also print the report as a PDF file")->excludes(report);
    command->callback([&context, options] { run(context, *options); });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
