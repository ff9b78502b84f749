#include "cli/CliContext.h"

#include "cli/NumberOption.h"
#include "people/Compaction.h"
#include "settings/SettingsLocation.h"
#include "settings/Setup.h"

#include <chrono>
#include <filesystem>
#include <iostream>

namespace wavelog::cli {

std::string CliContext::databaseFile() const {
    if (!dbOption.empty())
        return dbOption;
    return settings::Setup::forProgram().databaseFile().string();
}

db::dBase& CliContext::database() {
    return open(db::SchemaUpgrade::Allowed);
}

db::dBase& CliContext::readDatabase() {
    return open(db::SchemaUpgrade::Refused);
}

void CliContext::protectInput(const std::string& file, const std::string& what) {
    m_protected.push_back(std::make_unique<settings::ProtectedFiles::Guard>(
        std::vector<settings::ProtectedFile>{{file, what + " this command reads"}}));
}

db::dBase& CliContext::open(db::SchemaUpgrade upgrade) {
    if (m_db.opened())
        return m_db;
    const std::string file = databaseFile();
    const auto waitSeconds = numberOption("--wait", waitOption, 0, 24 * 60 * 60);
    // Another program (the desktop program, a second script) may hold the file for a while: say
    // what this one waits for, once, instead of failing at once or waiting silently.
    m_db.setBusyTimeout(std::chrono::seconds(waitSeconds));
    m_db.setWaitNotice([seconds = waitSeconds](const std::string& path) {
        std::cerr << "waiting for another program to finish with " << path << " (up to " << seconds << " s)...\n"
                  << std::flush;
    });
    // A file that is not ours is refused by openDB with a message naming it; a held one with
    // DbBusy, which main reports naming the database.
    const bool found = m_db.openDB(file, upgrade);
    // Not an invitation to start an empty database when the district's results may be in a backup.
    if (!found && std::filesystem::is_regular_file(people::Compaction::backupName(file)))
        throw CliError(file + ": no such database file, but the backup of a compaction lies beside it: " +
                       people::Compaction::backupName(file) + " (copy it to " + file + " to go on from it)");
    if (!found)
        throw CliError(file + ": no such database file (create one with \"wavelog-cli create PATH\", or name one "
                              "with --db)");
    auto guarded = settings::ProtectedFiles::databaseFiles(file);
    guarded.push_back({settings::settingsFile(), "the settings file"});
    m_protected.push_back(std::make_unique<settings::ProtectedFiles::Guard>(guarded));
    return m_db;
}

std::string CliContext::failurePlace() const {
    if (!m_failurePlace.empty())
        return m_failurePlace;
    return m_db.opened() ? databaseFile() : std::string();
}

} // namespace wavelog::cli
