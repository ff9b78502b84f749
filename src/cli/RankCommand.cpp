// wavelog-cli rank: the fastest times by age group for one stroke, distance, sex, age range and
// course, as a table to read or, with --csv, comma-separated values for a spreadsheet.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "db/Dates.h"
#include "reports/RankingCsv.h"
#include "reports/RankingList.h"
#include "reports/RankingRequest.h"
#include "text/TextCase.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace wavelog::cli {
namespace {

// With --csv the rows go straight to standard output through the shared ranking CSV writer.
void printCsv(const std::vector<reports::RankingRow>& rows) {
    reports::writeRankingCsv(std::cout, rows);
}

// Columns padded to their widest text, for reading on a terminal.
void printTable(const std::vector<reports::RankingRow>& rows) {
    // The caption row goes first so that its widths count too.
    std::vector<std::vector<std::string>> lines{reports::RankingList::captions()};
    for (const auto& row : rows)
        lines.push_back(reports::rankingFields(row));
    // There is one width per caption column, grown to the longest text found in that column.
    std::vector<std::size_t> widths(lines.front().size(), 0);
    for (const auto& line : lines)
        for (std::size_t c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], text::charCount(line[c]));
    for (const auto& line : lines) {
        std::string out;
        for (std::size_t c = 0; c < line.size(); ++c) {
            out += line[c];
            // Each column but the last is padded to its width plus two spaces; the last is left
            // unpadded, so lines end without trailing blanks. E.g. width 5 and the field "Ann"
            // give 5 - 3 + 2 = 4 spaces.
            if (c + 1 < line.size())
                out += std::string(widths[c] - text::charCount(line[c]) + 2, ' ');
        }
        std::cout << out << "\n";
    }
    // With no rows the caption line is still printed, followed by this note.
    if (rows.empty())
        std::cout << "No times for this ranking.\n";
}

void run(CliContext& context, const reports::RankingRequest& request, bool csv) {
    // The option texts are turned into a query before the database is asked for.
    const reports::RankingQuery query = reports::rankingQuery(request);
    const auto rows = reports::RankingList::rank(context.readDatabase(), query);
    if (csv)
        printCsv(rows);
    else
        printTable(rows);
}

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("rank", "Fastest times by age group (top 25 and ties; relays: every leg)");
    // All five ranking options are taken as text and left to rankingQuery to interpret.
    auto options = std::make_shared<reports::RankingRequest>();
    command
        ->add_option("--stroke", options->stroke,
                     "Free, Back, Breast, Fly, IM, Free Relay or Medley Relay (or FR, BK, BR, FL, FRR, MR...)")
        ->required();
    command->add_option("--distance", options->distance, "25, 50, 100, 200, 400, 500, 800, 1000, 1500 or 1650")
        ->required();
    command->add_option("--sex", options->sex, "F or M")->required();
    command->add_option("--ages", options->ages, "Ages: 11-12, 13, 8&U, 15&O, Senior or Open")->required();
    command->add_option("--course", options->course, "YDS, LCM or SCM")->required();
    // The flag is held by a shared_ptr so the callback, which runs after setup returns, reads the
    // parsed value.
    auto csv = std::make_shared<bool>(false);
    command->add_flag("--csv", *csv, "Comma-separated values with a header line, for a spreadsheet");
    command->callback([&context, options, csv] { run(context, *options, *csv); });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
