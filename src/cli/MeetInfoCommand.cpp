// wavelog-cli meet-info FILE: the heading of a meet description file (.mt4 or .mt6) and one line per
// event, as the event lists name them.
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "db/Date.h"
#include "meetfile/Meet.h"
#include "text/TextCase.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

namespace wavelog::cli {
namespace {

void show(const std::string& path) {
    meetfile::Meet meet;
    meet.readMeet(path);
    // A file that gave nothing at all is an error the user must mend; lesser problems are warnings.
    if (meet.numEvents() == 0 && !meet.problems().empty())
        throw CliError(meet.problems().front());
    for (const auto& problem : meet.problems())
        std::cerr << "warning: " << problem << "\n";
    std::cout << "Meet:     " << meet.Meetname() << "\n"
              << "Location: " << meet.Location() << "\n"
              << "Date:     " << (meet.MeetDate().valid() ? db::monthDayYear(meet.MeetDate()) : "(none)") << "\n"
              << "Course:   " << meet.getCourse() << "\n"
              << "Events:   " << meet.numEvents() << "\n";
    for (int i = 1; i <= meet.numEvents(); ++i) {
        const meetfile::clsEvents& e = *meet.getEvent(i);
        std::printf("%5d  %-1s  %-8s %5d  %-12s  %s\n", e.Eventnumber(), e.sex().c_str(),
                    text::trimBlanks(e.AgeString()).c_str(), e.Distance(), e.stroke().c_str(), e.eventName().c_str());
    }
    std::fflush(stdout);
}

void setup(CLI::App& app, CliContext&) {
    auto* command = app.add_subcommand("meet-info", "Show the heading and the events of a meet file (.mt4 or .mt6)");
    auto path = std::make_shared<std::string>();
    command->add_option("FILE", *path, "Meet description file")->required();
    command->callback([path] { show(*path); });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
