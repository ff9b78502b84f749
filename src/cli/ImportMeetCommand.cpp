// wavelog-cli import-meet FILE: imports a meet of the meet-manager program (.mt4 or .mt6 with the
// record files beside it) with the options of the import dialog, in one transaction that is
// committed only when confirmed (--yes, or a Yes on the terminal).
#include "app/Setup.h"
#include "cli/CliContext.h"
#include "cli/CommandRegistry.h"
#include "cli/Progress.h"
#include "db/Codes.h"
#include "db/Dates.h"
#include "db/DbError.h"
#include "import/ImportError.h"
#include "import/ImportInteraction.h"
#include "import/ImportRun.h"
#include "import/Meet5Data.h"
#include "text/TextCase.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <map>
#include <unistd.h>

namespace wavelog::cli {
namespace {

struct Options {
    std::string file;
    std::string name, location, date, course;
    int meetType = 1;
    std::string times = "fastest";
    bool splits = false;
    bool addUnmatched = false;
    std::string lsc;
    std::vector<std::string> aliases;
    std::vector<std::string> ignoredClubs;
    bool unattached = false;
    std::string duplicateMeet = "stop";
    bool yes = false;
    bool dryRun = false;
};

// Answers the import's questions from the options; unmatched athletes are handled as the dialog's
// Close answered Yes (added as Unmatched swimmers with their results).
class CommandLineInteraction : public import::ImportInteraction {
public:
    explicit CommandLineInteraction(const Options& options) : m_options(options) {}

    bool continueDuplicateMeet() override {
        std::cerr << "warning: " << import::prompts::duplicateMeet << " -> "
                  << (m_options.duplicateMeet == "continue" ? "continue" : "stop") << "\n";
        return m_options.duplicateMeet == "continue";
    }

    void chooseClubAliases(import::ClubAliasSession& session) override {
        for (const auto& alias : m_options.aliases) {
            const auto eq = alias.find('=');
            session.select(alias.substr(0, eq), alias.substr(eq + 1));
        }
        session.ignore(m_options.ignoredClubs);
        for (const auto& code : session.unknownCodes())
            std::cerr << "warning: club " << code << " is not known"
                      << (m_options.unattached ? "; its swimmers are taken as unattached (UN)"
                                               : "; its swimmers are left out (use --alias or --unattached)")
                      << "\n";
        session.begin(m_options.unattached);
    }

    void message(const std::string& text) override {
        m_progress.done();
        std::cerr << "warning: " << text << "\n";
    }

    void progress(const std::string& swimmer, double fraction) override {
        char percent[16];
        std::snprintf(percent, sizeof percent, "%3d%% ", static_cast<int>(fraction * 100));
        m_progress.show(percent + swimmer);
    }

    bool confirmCommit() override {
        m_progress.done();
        if (m_options.dryRun)
            return false;
        if (m_options.yes)
            return true;
        if (!isatty(STDIN_FILENO))
            return false;
        std::cerr << import::prompts::confirmTitle << ": " << import::prompts::confirm << " [y/N] " << std::flush;
        std::string answer;
        std::getline(std::cin, answer);
        return answer == "y" || answer == "Y" || text::equalsNoCase(answer, "yes");
    }

private:
    const Options& m_options;
    Progress m_progress;
};

import::ChoiceMode choiceOf(const std::string& times){if (times == "prelim") return import::ChoiceMode::Prelim;
if (times == "final")
    return import::ChoiceMode::Final;
return import::ChoiceMode::Fastest;
} // namespace

// The dialog's texts: the option when given, else what the meet file says.
import::ImportOptions gatherOptions(const Options& o,
                                    const import::MeetFileHeading& heading){import::ImportOptions options;
options.meetName = o.name.empty() ? heading.name : o.name;
options.location = o.location.empty() ? heading.location : o.location;
if (text::trimBlanks(options.location).size() <= 1)
    throw CliError("You must enter a meet location (--location)");
if (text::charCount(text::trimBlanks(options.meetName)) < 2)
    throw CliError("You must enter a meet name (--name)");
if (!o.date.empty()) {
    db::Dates dates;
    if (!dates.setStringDate(o.date))
        throw CliError("--date: \"" + o.date + "\" is not a date (MM-DD-YYYY)");
    options.meetDate = dates.getDate();
} else if (heading.date) {
    options.meetDate = *heading.date;
} else {
    throw CliError(o.file + ": the meet file gives no date; give one with --date MM-DD-YYYY");
}
const std::string course = text::toUpper(text::trimBlanks(o.course.empty() ? heading.course : o.course));
if (course == "YDS")
    options.courseKey = db::CourseKey::YDS;
else if (course == "LCM")
    options.courseKey = db::CourseKey::LCM;
else if (course == "SCM")
    options.courseKey = db::CourseKey::SCM;
else
    throw CliError("course \"" + course + "\" is none of YDS, LCM, SCM (--course)");
options.meetTypeKey = o.meetType;
options.choice = choiceOf(o.times);
options.importSplits = o.splits;
options.addUnmatched = o.addUnmatched;
options.lsc = o.lsc.empty() ? app::Setup::forProgram().getLSC() : o.lsc;
return options;
} // namespace wavelog::cli

void printSummary(const import::ImportSummary& s, bool committed, bool dryRun) {
    std::cout << "Meet key " << s.meetKey << (s.meetIsNew ? " (new)" : " (already stored)") << "\n";
    if (s.stoppedAtDuplicate)
        std::cout << "Stopped at the duplicate meet: nothing imported\n";
    std::cout << "Individual swims: " << s.individualSwims << "\n"
              << "Relay swims:      " << s.relaySwims << "\n"
              << "Relay legs:       " << s.relayLegs << "\n"
              << "Lead-off legs:    " << s.leadOffs << "\n"
              << "Splits:           " << s.splits << "\n"
              << "Swimmers added:   " << s.swimmersAddedRegistered << " registered, " << s.swimmersAddedUnmatched
              << " unmatched, " << s.relayTeamsAdded << " relay teams\n";
    for (const auto& [reason, count] : s.passedOver)
        std::cout << "Passed over: " << count << " " << reason << "\n";
    std::cout << (committed ? "Committed" : dryRun ? "Dry run: rolled back" : "Rolled back") << "\n";
}

void run(const Options& o, CliContext& context) {
    db::dBase& db = context.database();
    import::Meet5Data data(db);
    const auto heading = data.read_meet(o.file);
    if (!heading)
        throw CliError(data.problems().front());
    const import::ImportOptions options = gatherOptions(o, *heading);
    CommandLineInteraction interaction(o);
    import::ImportSummary summary;
    import::ImportRun::Outcome outcome;
    try {
        outcome = import::ImportRun::run(db, interaction, [&] {
            data.setOptions(options);
            summary = data.Import(o.file, options.addUnmatched, interaction);
        });
    } catch (const import::ImportError& e) {
        throw CliError(std::string(e.what()) + " (nothing was imported)");
    } catch (const db::DbError& e) {
        throw CliError(o.file + ": " + e.what() + " (nothing was imported)");
    }
    for (const auto& problem : data.problems())
        std::cerr << "warning: " << problem << "\n";
    const bool committed = outcome == import::ImportRun::Outcome::Committed;
    printSummary(summary, committed, o.dryRun);
    std::cout << std::flush;
    if (!committed && !o.dryRun)
        throw CliError("the import was not confirmed and was rolled back; give --yes to store it");
}

void setup(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("import-meet", "Import a meet file (.mt4 or .mt6) and the record files beside it");
    auto o = std::make_shared<Options>();
    command->add_option("FILE", o->file, "Meet description file")->required();
    command->add_option("--name", o->name, "Meet name (default: the meet file's)");
    command->add_option("--location", o->location, "Meet location (default: the meet file's)");
    command->add_option("--date", o->date, "Meet date MM-DD-YYYY (default: the meet file's)");
    command->add_option("--course", o->course, "YDS, LCM or SCM (default: the meet file's)");
    command->add_option("--meet-type", o->meetType, "Meet type key (default 1)")->check(CLI::PositiveNumber);
    command->add_option("--times", o->times, "Times to import: fastest, prelim or final")
        ->check(CLI::IsMember({"fastest", "prelim", "final"}));
    command->add_flag("--splits", o->splits, "Import the split times of individual swims");
    command->add_flag("--add-unmatched", o->addUnmatched, "Add athletes not found as registered swimmers");
    command->add_option("--lsc", o->lsc, "The district's LSC code (default: the settings')");
    command->add_option("--alias", o->aliases, "Unknown club code and the known club to use: CODE=KNOWN (repeatable)")
        ->check([](const std::string& v) { return v.find('=') == std::string::npos ? "expected CODE=KNOWN" : ""; });
    command->add_option("--ignore-club", o->ignoredClubs, "Leave the swimmers of this unknown club out (repeatable)");
    command->add_flag("--unattached", o->unattached, "Take swimmers of clubs still unknown as unattached (UN)");
    command->add_option("--duplicate-meet", o->duplicateMeet, "When the meet is stored already: stop or continue")
        ->check(CLI::IsMember({"stop", "continue"}));
    command->add_flag("--yes", o->yes, "Commit without asking");
    command->add_flag("--dry-run", o->dryRun, "Import, report and roll everything back");
    command->callback([o, &context] { run(*o, context); });
}

RegisterCommand registered{setup};

} // namespace
} // namespace wavelog::cli
