/*
 * Runs an import from the command line: the import command's options become an ImportRequest, and
 * CliImportInteraction answers the import's questions from those options instead of asking in a
 * dialog. runImportCommand opens the database for changing, checks every --alias against its clubs
 * before the import starts, runs the import, and reports the outcome and sets the exit status.
 * Notes, warnings and the confirmation prompt go to standard error, and each one first ends the
 * progress line through m_progress.done(); the summary and the final result line go to standard
 * output.
 */
#include "cli/CliImportInteraction.h"

#include "cli/CliContext.h"
#include "cli/NumberOption.h"
#include "db/Codes.h"
#include "db/InputError.h"
#include "db/dBase.h"
#include "people/Clubs.h"
#include "text/TextCase.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <limits>
#include <unistd.h>

namespace wavelog::cli {

namespace {

// Splits at the first '=' and trims both sides; without '=' the whole text is the code and the
// known club is empty, so "ABC" gives {"ABC", ""}, which checkAliases refuses.
std::pair<std::string, std::string> splitAlias(const std::string& alias) {
    const auto eq = alias.find('=');
    if (eq == std::string::npos)
        return {alias, {}};
    return {text::trimBlanks(alias.substr(0, eq)), text::trimBlanks(alias.substr(eq + 1))};
}

// The text of a prompt on one line, for the terminal.
std::string oneLine(std::string text) {
    // Line breaks become spaces so that a multi-line prompt fits on its single "note:" or
    // "warning:" line.
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    return text;
}

// The first reason that applies wins: a stop at a duplicate meet, then an import with nothing to
// store, then the reason confirmCommit recorded.
std::string rollBackReason(const import::ImportRun::Result& result, const CliImportInteraction& interaction) {
    if (result.summary.stoppedAtDuplicate)
        return "the meet is stored already; give --duplicate-meet continue to import it again";
    if (result.nothingToStore) {
        // Tells a file whose records were all passed over apart from a file that held nothing at
        // all.
        return result.summary.passedOverTotal() > 0 ? "nothing to store: every record was passed over, see above"
                                                    : "the file gave nothing to store";
    }
    return interaction.rollBackReason();
}

} // namespace

// Spelled out from wavelog:: on purpose: clang-format 14 reads a line that starts with "import" as a
// module import and mangles the function that follows.
wavelog::import::ImportRequest ImportCommandOptions::request() const {
    import::ImportRequest request;
    request.meetName = name;
    request.location = location;
    request.course = course;
    // The text of --meet-type is read as a number from 1 up to the largest key.
    request.meetTypeKey =
        static_cast<db::Key>(numberOption("--meet-type", meetType, 1, std::numeric_limits<db::Key>::max()));
    request.choice = import::choiceModeOf(times);
    request.addUnmatched = addUnmatched;
    request.addClubs = addClubs;
    request.lsc = lsc;
    request.requireLsc = requireLsc;
    request.ignoreClubs = storeWithoutClub;
    request.date = date;
    request.importSplits = splits;
    return request;
}

// CLI11 binds each option to a member of o, so o must still exist when the command line is parsed
// and the callback runs.
void addImportOptions(CLI::App& command, ImportCommandOptions& o) {
    command.footer(importCommandFooter);
    command.add_option("FILE", o.file, "The file to import")->required();
    command.add_option("--name", o.name, "Meet name (default: the file's)");
    command.add_option("--location", o.location, "Meet location (default: the file's)");
    // Any letter case of a course name is accepted and turned into the spelling
    // db::course::names() lists.
    command.add_option("--course", o.course, "YDS, LCM or SCM (default: the file's, YDS when it has none)")
        ->transform(CLI::IsMember(db::course::names(), CLI::ignore_case));
    command.add_option("--meet-type", o.meetType, "Meet type key (default 1)");
    command.add_option("--times", o.times, "Times to import: fastest (default), prelim or final")
        ->check(CLI::IsMember({"fastest", "prelim", "final"}));
    command.add_flag("--add-unmatched", o.addUnmatched, "Add swimmers not found as registered swimmers");
    command.add_flag("--add-clubs", o.addClubs,
                     "Add the clubs the file names that the database does not know (from the file's club records) "
                     "instead of asking for aliases");
    command.add_option("--lsc", o.lsc, "The district's LSC code (default: the settings')");
    // This check only requires an '='; checkAliases later refuses an empty side such as "=ABC" or
    // "ABC=".
    command.add_option("--alias", o.aliases, "Unknown club code and the known club to use: CODE=KNOWN (repeatable)")
        ->check([](const std::string& v) { return v.find('=') == std::string::npos ? "expected CODE=KNOWN" : ""; });
    command.add_option("--ignore-club", o.ignoredClubs, "Leave the swimmers of this unknown club out (repeatable)");
    command.add_flag("--unattached", o.unattached, "Treat unknown clubs as UNattached (the club UN)");
    command
        .add_option("--duplicate-meet", o.duplicateMeet,
                    "When a meet of this name and date is stored already: stop (default) or continue")
        ->check(CLI::IsMember({"stop", "continue"}));
    // Keeping the flag lets --dry-run exclude it, so a run cannot both commit without asking and
    // roll back.
    auto* yes = command.add_flag("--yes", o.yes, "Commit without asking");
    command.add_flag("--dry-run", o.dryRun, "Import, report, and roll everything back")->excludes(yes);
}

// The branches follow the order of precedence: a club whose records carry another district's LSC
// is passed over even under --unattached or --store-without-club.
std::string CliImportInteraction::clubNote(const import::ClubAliasSession& session, const std::string& code) const {
    const std::string club = "club " + session.shownCode(code);
    const std::string lsc = session.otherDistrict(code);
    if (!lsc.empty())
        // Its records name another district: taking its swimmers as unattached would make them ours.
        return club + " is not known and its records carry the LSC " + lsc +
               " of another district; its swimmers are passed over (use --add-clubs to add it as the file "
               "describes it, --alias " +
               code + "=CODE, or --lsc " + lsc + " when the file is of that district)";
    if (m_options.unattached)
        return club + " is not known; its swimmers are taken as unattached (UN)";
    if (m_options.storeWithoutClub)
        return club + " is not known; its swimmers are stored without a club (--store-without-club) and its relays " +
               "are passed over (use --add-clubs to add it as the file describes it, or --alias " + code + "=CODE)";
    return club + " is not known; its swimmers are passed over (use --add-clubs to add it as the file describes " +
           "it, --alias " + code + "=CODE, --ignore-club " + code + " or --unattached)";
}

CliImportInteraction::CliImportInteraction(const ImportCommandOptions& options) : m_options(options) {}

// Runs before the import so that a mistyped alias ends the command before any file is read; the
// unattached code is accepted without a club of that code in the database.
void CliImportInteraction::checkAliases(db::dBase& db) const {
    people::Clubs clubs(db);
    for (const auto& alias : m_options.aliases) {
        const auto [code, known] = splitAlias(alias);
        if (code.empty() || known.empty())
            throw CliError("--alias " + alias + ": expected CODE=KNOWN");
        if (known != import::AliasTable::unattached && clubs.findKey(known) == 0)
            throw CliError("--alias " + alias + ": no club has the code " + known);
    }
}

bool CliImportInteraction::continueDuplicateMeet() {
    m_progress.done();
    // Anything other than "continue", including the default "stop", stops the import at the
    // duplicate meet.
    const bool go = m_options.duplicateMeet == "continue";
    std::cerr << "note: " << oneLine(import::prompts::duplicateMeet) << " "
              << (go ? "Continuing (--duplicate-meet continue)." : "Stopped (use --duplicate-meet continue).") << "\n";
    return go;
}

// Aliases are selected first and ignored clubs marked next, so the notes name only the codes the
// session still counts as unknown; begin then takes those as unattached only with --unattached.
void CliImportInteraction::chooseClubAliases(import::ClubAliasSession& session) {
    for (const auto& alias : m_options.aliases) {
        const auto [code, known] = splitAlias(alias);
        session.select(code, known);
    }
    session.ignore(m_options.ignoredClubs);
    m_progress.done();
    for (const auto& code : session.unknownCodes())
        std::cerr << "note: " << clubNote(session, code) << "\n";
    session.begin(m_options.unattached);
}

void CliImportInteraction::matchSwimmers(import::MatchingSession& session) {
    // No one is there to assign: the entries left are added as Unmatched, as Close answered Yes.
    if (!session.entries().empty()) {
        m_progress.done();
        std::cerr << "note: " << session.entries().size()
                  << " swimmer(s) not found; added with status Unmatched, their swims stored\n";
    }
    // Closing the session with entries left adds them as Unmatched, so there is no need to ask.
    session.close();
}

void CliImportInteraction::message(const std::string& text) {
    m_progress.done();
    std::cerr << "note: " << oneLine(text) << "\n";
}

void CliImportInteraction::progress(const std::string& swimmer, double fraction) {
    constexpr int width = 30;
    // For a fraction of 0.5, filled is int(15.5) = 15 and the percent is int(50.5) = 50; clamping
    // keeps the bar at 30 characters even for a fraction below 0 or above 1.
    const int filled = static_cast<int>(fraction * width + 0.5);
    std::string bar = "[" + std::string(static_cast<std::size_t>(std::clamp(filled, 0, width)), '#') +
                      std::string(static_cast<std::size_t>(width - std::clamp(filled, 0, width)), '.') + "] ";
    char percent[8];
    std::snprintf(percent, sizeof percent, "%3d%% ", static_cast<int>(fraction * 100 + 0.5));
    m_progress.show(bar + percent + swimmer);
}

void CliImportInteraction::warning(const std::string& text) {
    m_progress.done();
    std::cerr << "warning: " << oneLine(text) << "\n";
}

void CliImportInteraction::summaryReady(const import::ImportSummary& summary) {
    m_progress.done();
    printSummary(std::cout, summary, canCommit());
    std::cout << std::flush;
}

// Gives the same answer as confirmCommit can reach without reading input: false on a dry run, true
// with --yes or when stdin and stderr are both terminals.
bool CliImportInteraction::canCommit() const {
    return !m_options.dryRun && (m_options.yes || (isatty(STDIN_FILENO) && isatty(STDERR_FILENO)));
}

// Each refusal records its reason for rollBackReason, which the final "Rolled back" line prints.
bool CliImportInteraction::confirmCommit() {
    m_progress.done();
    if (m_options.dryRun) {
        m_rollBackReason = "dry run";
        return false;
    }
    if (m_options.yes)
        return true;
    if (!isatty(STDIN_FILENO) || !isatty(STDERR_FILENO)) {
        m_rollBackReason = "no terminal to confirm on; give --yes to store the import";
        return false;
    }
    std::cout << std::flush;
    std::cerr << import::prompts::confirmTitle << ": " << oneLine(import::prompts::confirm) << " [y/N] " << std::flush;
    std::string answer;
    // At the end of input the answer stays empty, which counts as not confirmed.
    std::getline(std::cin, answer);
    answer = text::trimBlanks(answer);
    const bool yes = text::equalsNoCase(answer, "y") || text::equalsNoCase(answer, "yes");
    if (!yes)
        m_rollBackReason = "not confirmed";
    return yes;
}

// With committing false, the line for clubs added is left out, because clubs added by an import
// that will not commit are not kept.
void printSummary(std::ostream& out, const import::ImportSummary& s, bool committing) {
    // A new meet's key is given only when the import is committed: a roll-back takes it back.
    if (s.meetIsNew)
        out << "Meet: new (its key is given when the import is committed)\n";
    else
        out << "Meet key: " << s.meetKey << " (stored before)\n";
    if (s.stoppedAtDuplicate)
        out << "Stopped at the duplicate meet: nothing of the file was stored\n";
    // Values in one column, after the longest label ("Individual swims:").
    constexpr std::size_t valueColumn = 18;
    for (const auto& [label, value] : import::storedLines(s)) {
        if (!committing && label == import::clubsAddedLabel)
            continue;
        const std::string head = label + ":";
        // Pads each label to column 18: "Meets:" (6 characters) gets 12 spaces; a label of 18
        // characters or more still gets one space, because the subtraction is capped at 17.
        out << head << std::string(valueColumn - std::min(valueColumn - 1, head.size()), ' ') << value << "\n";
    }
    if (s.passedOver.empty()) {
        out << "Passed over:      none\n";
    } else {
        out << "Passed over, by the club the file gives:\n";
        for (const auto& group : import::passedOverByClub(s)) {
            out << "  " << (group.club.empty() ? std::string("(no club)") : group.club) << ":\n";
            for (const auto& [count, reason] : group.reasons)
                out << "    " << count << " " << reason << "\n";
        }
    }
    if (!s.clubsPassedOver.empty()) {
        out << (s.unknownClubsStoredWithoutClub ? "Clubs not known (swimmers stored without a club):\n"
                                                : "Clubs passed over:\n");
        for (const auto& club : s.clubsPassedOver)
            out << "  " << club << "\n";
    }
}

// Results and status: a committed import prints its meet key and leaves status 0; every other
// outcome prints the reason it was rolled back and sets status 3; failures leave as exceptions for
// main.
void runImportCommand(CliContext& context, const ImportCommandOptions& options, import::FileKind kind) {
    const import::ImportRequest request = options.request();
    db::dBase& db = context.database();
    CliImportInteraction interaction(options);
    interaction.checkAliases(db);
    import::ImportRun::Result result;
    try {
        result = import::ImportRun::run(db, request, kind, options.file, interaction);
    } catch (const db::InputError&) {
        throw;
    } catch (const std::exception& e) {
        throw CliError(import::ImportRun::failureText(e, db.getPath()));
    }
    // A file with no results gets a note and status 3, and neither the committed nor the
    // rolled-back line is printed.
    if (!result.noResults.empty()) {
        std::cerr << "note: " << result.noResults << "\n";
        context.setStatus(exitStatus::notCommitted);
        return;
    }
    if (result.outcome == import::ImportRun::Outcome::Committed)
        std::cout << "Committed. Meet key: " << result.summary.meetKey << "\n";
    else
        std::cout << "Rolled back (" << rollBackReason(result, interaction)
                  << "): the database is as it was; nothing listed above was stored.\n";
    std::cout << std::flush;
    // Status 3 covers every outcome that is not a commit: declined, dry run, no terminal,
    // duplicate meet stopped or nothing to store.
    if (result.outcome != import::ImportRun::Outcome::Committed)
        context.setStatus(exitStatus::notCommitted);
}

} // namespace wavelog::cli
