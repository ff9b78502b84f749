// wavelog-cli zone: the zone entry file (swimmer keys of the fastest eligible swimmers of every
// individual event of the zone meet), with an optional printed report rendered as text.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "cli/PdfOutput.h"
#include "cli/Progress.h"
#include "cli/ReportSupport.h"
#include "printing/TextPrinter.h"
#include "reports/ZoneEntry.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

namespace wavelog::cli {
namespace {

struct ZoneOptions {
    std::string meetFile;
    int depth = reports::ZoneEntry::defaultDepth;
    std::string file = reports::ZoneEntry::defaultFile;
    std::string report;
    std::string reportPdf;
};

int makeZoneFile(db::dBase& db, const ZoneOptions& o, const import::Meet& meet, printing::Printer* report) {
    Progress progress;
    reports::ZoneEntry zone(db, meet);
    zone.setProgress([&progress](const std::string& event) { progress.show(event); });
    return zone.make_zone_file(o.depth, o.file, report);
}

void run(CliContext& context, const ZoneOptions& o) {
    if (o.depth < 1)
        throw CliError("--top " + std::to_string(o.depth) + ": the depth must be at least 1");
    db::dBase& db = context.database();
    const import::Meet meet = readMeetFile(o.meetFile, db);
    if (!o.reportPdf.empty()) {
        int written = 0;
        PdfOutput::print(o.reportPdf,
                         [&](printing::Printer& printer) { written = makeZoneFile(db, o, meet, &printer); });
        std::cout << "Wrote " << written << " swimmer keys to " << o.file << "\n";
        return;
    }
    std::ofstream reportOut;
    if (!o.report.empty()) {
        reportOut.open(o.report, std::ios::binary | std::ios::trunc);
        if (!reportOut)
            throw CliError(o.report + ": cannot create the report file");
    }
    printing::TextPrinter printer(&reportOut);
    const int written = makeZoneFile(db, o, meet, o.report.empty() ? nullptr : &printer);
    if (!o.report.empty() && !reportOut.flush())
        throw CliError(o.report + ": the report could not be written completely");
    std::cout << "Wrote " << written << " swimmer keys to " << o.file << "\n";
}

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("zone", "Zone entry file: keys of the fastest eligible swimmers per event");
    auto options = std::make_shared<ZoneOptions>();
    command->add_option("MEETFILE", options->meetFile, "The zone meet's description file (.mt4 or .mt6)")->required();
    command->add_option("--top", options->depth, "Swimmers per event, more on a tie (default 5)");
    command->add_option("--file", options->file, "Zone entry file (default zoneswim.txt in the working folder)");
    auto* report = command->add_option("--report", options->report, "Also print the report, as text, into this file");
    command->add_option("--report-pdf", options->reportPdf, "Also print the report as a PDF file")->excludes(report);
    command->callback([&context, options] { run(context, *options); });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
