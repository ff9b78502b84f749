// What the import commands share: their options, the answers the command line gives to an
// import's questions (from those options, or on the terminal), the run of the core's import call,
// and the summary printed at the end. A command only declares its options.
#pragma once

#include "cli/CliContext.h"
#include "cli/Progress.h"
#include "db/Value.h"
#include "import/ImportInteraction.h"
#include "import/ImportRequest.h"
#include "import/ImportRun.h"
#include "import/ImportSummary.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace wavelog::db {
class dBase;
}

namespace wavelog::cli {

// The options of the import commands, as given on the command line (each command declares those
// it takes: addImportOptions the shared ones).
struct ImportCommandOptions {
    std::string file;
    std::string name;           // empty: the file's
    std::string location;       // empty: the file's
    std::string course;         // empty: the file's, YDS when it gives none
    std::string meetType = "1"; // read by request(): a key from 1 up
    std::string times = "fastest";
    bool addUnmatched = false;
    bool addClubs = false;
    std::string lsc;                  // empty: the settings'
    std::vector<std::string> aliases; // CODE=KNOWN
    std::vector<std::string> ignoredClubs;
    bool unattached = false;
    std::string duplicateMeet = "stop";
    bool yes = false;
    bool dryRun = false;
    bool requireLsc = false;       // SDIF files
    bool storeWithoutClub = false; // SDIF files
    std::string date;              // meet files: MM-DD-YYYY; empty: the meet file's
    bool splits = false;           // meet files

    // The request these options make, for import::resolve.
    import::ImportRequest request() const;
};

// Adds FILE and the shared options to an import subcommand.
void addImportOptions(CLI::App& command, ImportCommandOptions& options);

// Answers from the options: --duplicate-meet, --alias / --ignore-club / --unattached, unmatched
// swimmers left as the dialog's Close answered Yes, --yes / --dry-run or a question on the
// terminal (rolled back without one). Messages and notes go to stderr; a progress bar too when
// stderr is a terminal.
class CliImportInteraction : public import::ImportInteraction {
public:
    explicit CliImportInteraction(const ImportCommandOptions& options);

    // Refuses aliases that are not CODE=KNOWN or name a club the database does not hold (UN aside).
    void checkAliases(db::dBase& db) const;

    bool continueDuplicateMeet() override;
    void chooseClubAliases(import::ClubAliasSession& session) override;
    void matchSwimmers(import::MatchingSession& session) override;
    void message(const std::string& text) override;
    void progress(const std::string& swimmer, double fraction) override;
    void warning(const std::string& text) override;
    // Prints the summary on stdout, before the confirmation.
    void summaryReady(const import::ImportSummary& summary) override;
    bool confirmCommit() override;

    // Why the import was rolled back, once confirmCommit said no.
    const std::string& rollBackReason() const { return m_rollBackReason; }
    // Whether a Yes can come at all: not a dry run, and --yes or a terminal to ask on.
    bool canCommit() const;

private:
    // What becomes of an unknown club's swimmers, and how to have them stored.
    std::string clubNote(const import::ClubAliasSession& session, const std::string& code) const;
    const ImportCommandOptions& m_options;
    Progress m_progress;
    std::string m_rollBackReason;
};

// The summary as the commands print it on stdout. committing: false when the import is sure to be
// rolled back (dry run, nobody to confirm), so that nothing is listed as added.
void printSummary(std::ostream& out, const import::ImportSummary& summary, bool committing = true);

// The body of every import command: runs the core's import of the file of that kind with the
// options and this command line's answers; prints the summary before the confirmation and the
// outcome after it, and sets exit status 3 when nothing was committed. A file without results is
// said in a note. Any failure rolls everything back and becomes a CliError naming the file.
void runImportCommand(CliContext& context, const ImportCommandOptions& options, import::FileKind kind);

} // namespace wavelog::cli
