/*
 * Opens an SQLite file read only for the object's life, with the program's SQL extensions
 * registered, and compiles statements on that connection.
 */
#include "db/ReadOnlyDatabase.h"

#include "db/DbError.h"
#include "db/SqlExtensions.h"

#include <filesystem>
#include <sqlite3.h>

namespace wavelog::db {

ReadOnlyDatabase::ReadOnlyDatabase(const std::string& path) : m_path(path) {
    std::error_code ec;
    // SQLite would report a missing file only at the first statement; say it here, plainly.
    if (!std::filesystem::is_regular_file(path, ec))
        throw DbError(path + ": no such file");
    // sqlite3_open_v2 can leave a handle even when it fails, so its message is read and the handle
    // closed here; the destructor does not run for a throwing constructor.
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        const std::string why = m_db ? sqlite3_errmsg(m_db) : "cannot open";
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw DbError(path + ": cannot be opened as a database: " + why);
    }
    registerSqlExtensions(m_db);
}

ReadOnlyDatabase::~ReadOnlyDatabase() {
    sqlite3_close_v2(m_db);
}

Statement ReadOnlyDatabase::prepare(std::string_view sql) {
    return Statement(m_db, sql);
}

} // namespace wavelog::db
