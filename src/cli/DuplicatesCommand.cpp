// wavelog-cli duplicates [--csv]: the swimmer rows that likely stand for one child, two lines a pair
// (the row to keep first), with the reason, score, clubs, birthdays, USS IDs and swim counts.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "people/DuplicateFinder.h"
#include "reports/RankingCsv.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

namespace wavelog::cli {
namespace {

// Fields are quoted as the rankings' CSV quotes them.
using reports::csvField;

// Each pair takes two lines, the row to keep first, with the pair's score, reason and same-meet
// flag repeated on both; lines end in CRLF.
void writeCsv(const std::vector<people::DuplicatePair>& pairs) {
    std::cout << "Pair,Score,Reason,Role,Key,Name,Club,Birthday,Sex,USSID,Swims,SameMeet\r\n";
    // Pairs are numbered from 1, so both rows of a pair share a number.
    int number = 0;
    for (const auto& pair : pairs) {
        ++number;
        // The role is told by address: the row that is pair.keep is "keep", the other "merge".
        for (const auto* s : {&pair.keep, &pair.other})
            std::cout << number << "," << pair.score << "," << csvField(people::describe(pair.reason)) << ","
                      << (s == &pair.keep ? "keep" : "merge") << "," << s->key << "," << csvField(s->name()) << ","
                      << csvField(s->clubCode) << "," << s->birthday << "," << s->sex << "," << csvField(s->ussId)
                      << "," << s->swims << "," << (pair.sameMeet ? "yes" : "no") << "\r\n";
    }
}

// Per pair, a line with the score, the reason and a note when both swam in one meet, then an
// indented line per swimmer and finally the count and the merge command; with no pairs only a
// one-line note is printed.
void writeTable(const std::vector<people::DuplicatePair>& pairs) {
    if (pairs.empty()) {
        std::printf("No likely duplicate swimmers.\n");
        return;
    }
    for (const auto& pair : pairs) {
        std::printf("%3d  %s%s\n", pair.score, people::describe(pair.reason).c_str(),
                    pair.sameMeet ? " (swam in the same meet: two people)" : "");
        // Fields are padded to fixed widths but never cut, so a longer name or code pushes the
        // rest of the line right.
        for (const auto* s : {&pair.keep, &pair.other})
            std::printf("     %-5s %7lld  %-30s %-6s %-10s %-1s %-16s %5ld swims\n", s == &pair.keep ? "keep" : "merge",
                        static_cast<long long>(s->key), s->name().c_str(), s->clubCode.c_str(), s->birthday.c_str(),
                        s->sex.c_str(), s->ussId.c_str(), s->swims);
    }
    std::printf("%zu pairs. Merge one with: wavelog-cli merge-swimmers KEEP OTHER\n", pairs.size());
}

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("duplicates", "List the swimmer rows that likely stand for one swimmer");
    auto csv = std::make_shared<bool>(false);
    auto all = std::make_shared<bool>(false);
    command->add_flag("--csv", *csv, "Write the pairs as CSV, one line per swimmer");
    command->add_flag("--with-same-meet", *all, "Also list pairs that swam in one meet (two people, flagged)");
    command->footer(plainCommandFooter);
    command->callback([&context, csv, all] {
        const auto pairs = people::DuplicateFinder(context.readDatabase()).find(*all);
        if (*csv)
            writeCsv(pairs);
        else
            writeTable(pairs);
        // Flushed here so the whole list is written out when the command returns.
        std::fflush(stdout);
    });
}

// Adds duplicates to the commands during static initialization.
RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
