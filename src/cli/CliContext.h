// What every subcommand of wavelog-cli shares: the global options and the results database.
#pragma once

#include "cli/CliError.h"
#include "db/dBase.h"
#include "settings/ProtectedFiles.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace wavelog::cli {

// The exit statuses of wavelog-cli, for scripts.
namespace exitStatus {
constexpr int done = 0;         // the command did its work; an import was committed
constexpr int error = 1;        // a failure, reported as one line "error: ..."
constexpr int notCommitted = 3; // nothing committed on purpose: declined, dry run, duplicate meet
                                // stopped, nothing to store
} // namespace exitStatus

// The exit-status lines that end a command's --help, by the kind of command.
inline constexpr const char* plainCommandFooter = "Exit status: 0 done; 1 error.";
inline constexpr const char* changingCommandFooter =
    "Exit status: 0 done (also when there was nothing to do); 3 nothing changed on purpose (the question\n"
    "was not answered yes, or there was no terminal to ask on and no --yes); 1 error.";
inline constexpr const char* importCommandFooter =
    "Exit status: 0 done (an import committed); 3 nothing committed on purpose (import declined or\n"
    "not confirmed, --dry-run, duplicate meet stopped, nothing to store); 1 error.";

class CliContext {
public:
    // --db PATH; empty means the database that the settings name.
    std::string dbOption;
    // --wait SECONDS: how long a command waits for another program that holds the database; read
    // when the database is opened (0 to a day).
    std::string waitOption = "30";

    // The results database file this run works on: --db, or Path + Filename + ".mdb" of wavelog.ini.
    std::string databaseFile() const;

    // Opens that database (once) for a command that changes it; a file of an older schema version is
    // upgraded. Throws CliError naming the file when it is missing, DbError when it is not ours.
    // From then on the database, its companion files and the settings file are refused as outputs.
    db::dBase& database();
    // As database(), for a command that only reads: nothing is written to the file, and one that
    // would need an upgrade is refused.
    db::dBase& readDatabase();

    // A file the running command reads: refused as an output of the same run.
    void protectInput(const std::string& file, const std::string& what);

    // The file a database error of the running command is reported against: the one set by
    // reportFailuresAgainst, else the results database once it has been opened, else nothing.
    std::string failurePlace() const;
    // For a command that works on another database file than the results database (create).
    void reportFailuresAgainst(std::string file) { m_failurePlace = std::move(file); }

    // The status main exits with when the command ends without a failure.
    int status() const { return m_status; }
    void setStatus(int status) { m_status = status; }

private:
    db::dBase& open(db::SchemaUpgrade upgrade);

    db::dBase m_db;
    std::vector<std::unique_ptr<settings::ProtectedFiles::Guard>> m_protected;
    std::string m_failurePlace;
    int m_status = exitStatus::done;
};

} // namespace wavelog::cli
