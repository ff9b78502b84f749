#include "db/dBase.h"

#include "db/DbError.h"
#include "db/SqlExtensions.h"
#include "db/version.h"
#include "text/TextCase.h"

#include <filesystem>
#include <fstream>
#include <sqlite3.h>

namespace wavelog::db {
namespace {

// Every statement that the cache holds is reset when its caller is done with it, so that no
// statement keeps the database locked between calls.
struct ResetOnExit {
    Statement& statement;
    ~ResetOnExit() { statement.reset(); }
};

// Tells what kind of file this is when it is not an SQLite file, so that the message says what the
// user has in hand. Reads the first bytes only; never writes.
std::string describeForeignFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "it cannot be read";
    char head[32] = {};
    in.read(head, sizeof head);
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got == 0)
        return "it is empty";
    const std::string_view bytes(head, got);
    if (bytes.substr(0, 16) == std::string_view("SQLite format 3\0", 16))
        return {};
    if (bytes.size() >= 19 && (bytes.substr(4, 15) == "Standard Jet DB" || bytes.substr(4, 15) == "Standard ACE DB"))
        return "it is a Microsoft Access (Jet) database; Wavelog keeps its results in SQLite files";
    return "it is not an SQLite database";
}

// SQLite keeps memory statistics under a process-wide lock taken on every allocation, and an
// import makes several allocations for each row it stores; nothing here reads those statistics.
// The setting is taken only before SQLite's first use in the process; after that it is refused
// and nothing changes.
void leaveMemoryStatisticsOff() {
    static const int refused = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)refused;
}

sqlite3* openHandle(const std::string& path, int flags) {
    leaveMemoryStatisticsOff();
    sqlite3* db = nullptr;
    // One session is used by one thread at a time (the session's own statement cache and
    // transaction depth are not shared between threads either), so the connection does without
    // its own lock, which every call into SQLite would otherwise take and release.
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw DbError(path + ": cannot open the database: " + message);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    registerSqlExtensions(db);
    char* error = nullptr;
    // A 64 MB page cache keeps a district's swimmer indexes in memory, so that look-ups stay index
    // searches in memory rather than file reads as the database grows.
    if (sqlite3_exec(db, "PRAGMA foreign_keys = ON; PRAGMA cache_size = -65536", nullptr, nullptr, &error) !=
        SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        sqlite3_close(db);
        throw DbError(path + ": " + message);
    }
    return db;
}

bool hasTable(sqlite3* db, std::string_view name) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE", -1, &stmt,
                       nullptr);
    sqlite3_bind_text(stmt, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    const bool found = sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    return found;
}

} // namespace

dBase::dBase() = default;

dBase::~dBase() {
    closeHandle();
}

void dBase::closeHandle() {
    m_cache.clear();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_depth = 0;
    ++m_generation;
}

void dBase::adopt(sqlite3* db, const std::string& path) {
    closeHandle();
    m_db = db;
    m_path = path;
}

void dBase::createDB(const std::string& baseName) {
    const std::string path = baseName + ".mdb";
    std::error_code ec;
    std::filesystem::remove(path, ec);
    std::filesystem::remove(path + "-journal", ec);
    if (std::filesystem::exists(path))
        throw DbError(path + ": cannot replace the existing file");
    adopt(openHandle(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), path);
}

bool dBase::openDB(const std::string& fileName) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fileName, ec))
        return false;
    if (auto foreign = describeForeignFile(fileName); !foreign.empty())
        throw DbError(fileName + ": not a Wavelog results database: " + foreign);

    // Checked on a connection of its own, so that a refused file leaves the session as it was.
    sqlite3* db = openHandle(fileName, SQLITE_OPEN_READWRITE);
    try {
        for (const char* table : {"Clubs", "Swimmers", "Meets", "Events"}) {
            if (!hasTable(db, table))
                throw DbError(fileName + ": not a Wavelog results database: it has no " + table + " table");
        }
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    adopt(db, fileName);
    try {
        version::checkAndUpgrade(*this);
    } catch (...) {
        closeHandle();
        throw;
    }
    return true;
}

void dBase::CloseDB() {
    closeHandle();
}

void dBase::Execute(std::string_view sql) {
    if (!m_db)
        throw DbError("no database is open");
    BeginTrans();
    char* error = nullptr;
    const std::string text(sql);
    if (sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(m_db);
        sqlite3_free(error);
        RollBack();
        throw DbError(message);
    }
    Commit();
}

Statement& dBase::cached(std::string_view sql) {
    if (!m_db)
        throw DbError("no database is open");
    auto it = m_cache.find(sql);
    if (it == m_cache.end())
        it = m_cache.emplace(std::string(sql), std::make_unique<Statement>(m_db, sql)).first;
    return *it->second;
}

int dBase::executeValues(std::string_view sql, const std::vector<Value>& params) {
    Statement& statement = cached(sql);
    ResetOnExit guard{statement};
    statement.bindAll(params);
    statement.run();
    return sqlite3_changes(m_db);
}

RecordSet dBase::openRecordValues(std::string_view sql, const std::vector<Value>& params) {
    Statement& statement = cached(sql);
    ResetOnExit guard{statement};
    statement.bindAll(params);
    return RecordSet(statement);
}

Value dBase::scalarValues(std::string_view sql, const std::vector<Value>& params) {
    Statement& statement = cached(sql);
    ResetOnExit guard{statement};
    statement.bindAll(params);
    if (!statement.step())
        return {};
    return statement.getValue(0);
}

Statement dBase::prepare(std::string_view sql) {
    if (!m_db)
        throw DbError("no database is open");
    return Statement(m_db, sql);
}

void dBase::BeginTrans() {
    if (!m_db)
        throw DbError("no database is open");
    char* error = nullptr;
    const std::string sql = "SAVEPOINT wavelog_" + std::to_string(m_depth);
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw DbError("cannot begin a transaction: " + message);
    }
    ++m_depth;
}

void dBase::Commit() {
    if (m_depth == 0)
        throw DbError("commit without a transaction");
    const std::string sql = "RELEASE wavelog_" + std::to_string(m_depth - 1);
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw DbError("cannot commit: " + message);
    }
    --m_depth;
}

void dBase::RollBack() {
    if (m_depth == 0)
        throw DbError("roll-back without a transaction");
    const std::string name = "wavelog_" + std::to_string(m_depth - 1);
    const std::string sql = "ROLLBACK TO " + name + "; RELEASE " + name;
    char* error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error);
    --m_depth;
    if (rc != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw DbError("cannot roll back: " + message);
    }
}

Key dBase::lastInsertKey() const {
    return static_cast<Key>(sqlite3_last_insert_rowid(m_db));
}

bool dBase::tableExists(std::string_view table) const {
    return m_db && hasTable(m_db, table);
}

bool dBase::columnExists(std::string_view table, std::string_view column) const {
    if (!m_db)
        return false;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(m_db, "SELECT name FROM pragma_table_info(?1)", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
    bool found = false;
    while (!found && sqlite3_step(stmt) == SQLITE_ROW)
        found = text::equalsNoCase(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), column);
    sqlite3_finalize(stmt);
    return found;
}

std::vector<std::string> dBase::tableNames() const {
    std::vector<std::string> names;
    if (!m_db)
        return names;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(m_db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", -1,
                       &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return names;
}

} // namespace wavelog::db
