#include "cli/CliContext.h"

#include "db/DbError.h"
#include "settings/Setup.h"

namespace wavelog::cli {

std::string CliContext::databaseFile() const {
    if (!dbOption.empty())
        return dbOption;
    return settings::Setup::forProgram().databaseFile().string();
}

db::dBase& CliContext::database() {
    if (m_db.opened())
        return m_db;
    const std::string file = databaseFile();
    bool found = false;
    try {
        found = m_db.openDB(file);
    } catch (const db::DbError& e) {
        throw CliError(e.what());
    }
    if (!found)
        throw CliError(file + ": no such database file (create one with \"wavelog-cli create PATH\", or name one "
                              "with --db)");
    return m_db;
}

} // namespace wavelog::cli
