// wavelog-cli rank: the fastest times by age group for one stroke, distance, sex, age range and
// course, as tab-separated rows under a header line.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "cli/ReportSupport.h"
#include "db/Codes.h"
#include "reports/FastestTimes.h"
#include "text/TextCase.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace wavelog::cli {
namespace {

struct RankOptions {
    std::string stroke;
    int distance = 0;
    std::string sex;
    std::string ages;
    std::string course;
};

db::Key strokeKeyOf(const std::string& name) {
    const auto& names = db::stroke::names();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (text::equalsNoCase(names[i], name))
            return static_cast<db::Key>(i + 1);
    // Codes such as FREE, BACK or MEDLEY RELAY read by the import rules.
    return db::stroke::getStrokeKey(name);
}

void run(CliContext& context, const RankOptions& o) {
    const db::Key courseKey = courseOption(o.course);
    const std::string sex = text::toUpper(o.sex);
    if (sex != "F" && sex != "M")
        throw CliError("--sex " + o.sex + ": use F or M");

    const auto bounds = reports::ageBounds(o.ages);
    reports::RankingQuery query{strokeKeyOf(o.stroke), o.distance, sex, bounds.minAge, bounds.maxAge, courseKey};
    reports::FastestTimes ranking(context.database());
    auto rows = ranking.Find(query);
    const auto& columns = rows.columns();
    for (std::size_t c = 0; c < columns.size(); ++c)
        std::cout << (c ? "\t" : "") << columns[c];
    std::cout << "\n";
    for (std::size_t r = 0; r < rows.count(); ++r) {
        const auto& row = rows.row(r);
        for (std::size_t c = 0; c < row.size(); ++c)
            std::cout << (c ? "\t" : "") << db::asText(row[c]);
        std::cout << "\n";
    }
}

void setup(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("rank", "Fastest times by age group (top 25 and ties; relays: every leg)");
    auto options = std::make_shared<RankOptions>();
    command->add_option("--stroke", options->stroke, "Stroke: Free, Back, Breast, Fly, IM, Free Relay, Medley Relay")
        ->required();
    command->add_option("--distance", options->distance, "Distance")->required();
    command->add_option("--sex", options->sex, "F or M")->required();
    command->add_option("--ages", options->ages, "Age range such as 11-12, or Senior")->required();
    command->add_option("--course", options->course, "YDS, LCM or SCM")->required();
    command->callback([&context, options] { run(context, *options); });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
