#include "db/dBase.h"

#include "db/DbBusy.h"
#include "db/DbError.h"
#include "db/OlderSchema.h"
#include "db/SchemaTables.h"
#include "db/SqlExtensions.h"
#include "text/TextCase.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sqlite3.h>
#include <thread>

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

bool isBusy(int rc) {
    return (rc & 0xff) == SQLITE_BUSY;
}

sqlite3* openHandle(const std::string& path, int flags, std::chrono::milliseconds busyTimeout) {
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
    sqlite3_busy_timeout(db, static_cast<int>(busyTimeout.count()));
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

// A file that another program holds past the busy timeout must not pass for a file without tables.
bool hasTable(sqlite3* db, std::string_view name) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE", -1,
                                &stmt, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(stmt);
    }
    sqlite3_finalize(stmt);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE)
        return rc == SQLITE_ROW;
    const char* file = sqlite3_db_filename(db, "main");
    if (isBusy(rc))
        throw DbBusy(file ? file : "");
    throw DbError(std::string(file ? file : "") + ": cannot read the list of tables: " + sqlite3_errstr(rc));
}

// The first column of the first row of a statement with up to two text parameters, or nothing when
// there is no row; read errors as hasTable reports them.
std::optional<std::string> firstText(sqlite3* db, const char* sql, std::string_view a, std::string_view b = {}) {
    sqlite3_stmt* stmt = nullptr;
    std::optional<std::string> text;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, a.data(), static_cast<int>(a.size()), SQLITE_TRANSIENT);
        if (sqlite3_bind_parameter_count(stmt) > 1)
            sqlite3_bind_text(stmt, 2, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const auto* bytes = sqlite3_column_text(stmt, 0);
            text = bytes ? reinterpret_cast<const char*>(bytes) : "";
        }
    }
    sqlite3_finalize(stmt);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE)
        return text;
    const char* file = sqlite3_db_filename(db, "main");
    if (isBusy(rc))
        throw DbBusy(file ? file : "");
    throw DbError(std::string(file ? file : "") + ": cannot read the database's tables: " + sqlite3_errstr(rc));
}

bool hasColumn(sqlite3* db, std::string_view table, std::string_view column) {
    return firstText(db, "SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2 COLLATE NOCASE", table, column)
        .has_value();
}

// "1.2", "1.2-marked": the leading numbers; a version is newer when they are.
bool newerThanCurrent(const std::string& stored) {
    std::vector<long> numbers;
    std::size_t i = 0;
    while (i < stored.size() && std::isdigit(static_cast<unsigned char>(stored[i]))) {
        long n = 0;
        while (i < stored.size() && std::isdigit(static_cast<unsigned char>(stored[i])) && n < 100000)
            n = n * 10 + (stored[i++] - '0');
        numbers.push_back(n);
        if (i + 1 < stored.size() && stored[i] == '.' && std::isdigit(static_cast<unsigned char>(stored[i + 1])))
            ++i;
        else
            break;
    }
    return numbers > std::vector<long>{1, 2};
}

// Refuses, naming the file, anything that is not a Wavelog results database this program can work
// on: a table or column of the schema missing (tables and columns beyond them are allowed: later
// versions and other parts of the program add their own), no version row, a newer version. Returns
// true when the file is of version 1.1 and needs the upgrade. Reads only.
bool checkSchema(sqlite3* db, const std::string& fileName) {
    const std::string foreign = fileName + ": not a Wavelog results database: ";
    const bool hasVersion = hasTable(db, "Version");
    for (const auto& table : SchemaTables::tableOrder()) {
        if (table == "Version" && !hasVersion)
            continue;
        if (!hasTable(db, table))
            throw DbError(foreign + "it has no " + table + " table");
        for (const auto& column : SchemaTables::columnNames(table)) {
            // Version 1.1 had no Age in Events; the upgrade adds it.
            if (!hasVersion && table == "Events" && column == "Age")
                continue;
            if (!hasColumn(db, table, column))
                throw DbError(foreign + "its " + table + " table has no " + column + " column");
        }
    }
    if (!hasVersion)
        return true;
    const auto stored = firstText(db, "SELECT Vernum FROM Version ORDER BY vkey LIMIT 1", {});
    if (!stored)
        throw DbError(foreign + "its Version table holds no version row");
    if (newerThanCurrent(*stored))
        throw DbError(fileName + ": made by a newer Wavelog (schema version " + *stored + "); this program knows " +
                      SchemaTables::currentVersion + " and leaves the file as it is");
    return false;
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
    sqlite3_busy_handler(m_db, &dBase::onBusy, this);
}

// Waits for another program's lock in growing steps (short at first, as most locks are held for a
// commit of a few milliseconds), tells the front end once a wait has become noticeable, and gives
// up when the timeout has passed.
int dBase::onBusy(void* session, int attempt) {
    auto& self = *static_cast<dBase*>(session);
    using namespace std::chrono;
    constexpr milliseconds noticeAfter{250};
    const auto now = steady_clock::now();
    if (attempt == 0)
        self.m_waitStart = now;
    const auto waited = duration_cast<milliseconds>(now - self.m_waitStart);
    if (waited >= self.m_busyTimeout)
        return 0;
    const auto previous = attempt == 0 ? milliseconds(0) : waited;
    static constexpr int steps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50};
    const milliseconds step(attempt < static_cast<int>(std::size(steps)) ? steps[attempt] : 100);
    std::this_thread::sleep_for(std::min(step, self.m_busyTimeout - waited));
    const auto after = duration_cast<milliseconds>(steady_clock::now() - self.m_waitStart);
    if (self.m_waitNotice && previous < noticeAfter && after >= noticeAfter)
        self.m_waitNotice(self.m_path);
    if (self.m_waitPoll && after >= noticeAfter && !self.m_waitPoll())
        return 0;
    return 1;
}

void dBase::setBusyTimeout(std::chrono::milliseconds timeout) {
    m_busyTimeout = std::max(timeout, std::chrono::milliseconds(0));
}

bool dBase::readOnly() const {
    return m_db && sqlite3_db_readonly(m_db, "main") == 1;
}

// Runs statement text of the session's own (transaction control); a lock that another program
// keeps past the busy timeout is reported as such.
void dBase::run(const std::string& sql, const char* what) {
    char* error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error);
    if (rc == SQLITE_OK)
        return;
    std::string message = error ? error : sqlite3_errmsg(m_db);
    sqlite3_free(error);
    if (isBusy(rc))
        throw DbBusy(m_path);
    throw DbError(std::string(what) + ": " + message);
}

void dBase::backupTo(const std::string& file) {
    if (!m_db)
        throw DbError("no database is open");
    std::error_code ec;
    if (std::filesystem::exists(file, ec))
        throw DbError(file + ": a file of that name exists already");
    sqlite3* copy = openHandle(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, m_busyTimeout);
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", m_db, "main");
    int rc = SQLITE_NOMEM;
    if (backup) {
        // All pages in one step: the copy is taken under one read lock, so it is one state of the
        // file, never half of a change that another program was making.
        rc = sqlite3_backup_step(backup, -1);
        // The source's read lock is refused only while another program commits; the step is
        // tried again, as a statement would wait, until the busy timeout.
        const auto start = std::chrono::steady_clock::now();
        while ((isBusy(rc) || (rc & 0xff) == SQLITE_LOCKED) &&
               std::chrono::steady_clock::now() - start < m_busyTimeout) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            rc = sqlite3_backup_step(backup, -1);
        }
        sqlite3_backup_finish(backup);
    }
    const std::string message = sqlite3_errmsg(copy);
    sqlite3_close_v2(copy);
    if (rc == SQLITE_DONE)
        return;
    std::filesystem::remove(file, ec);
    std::filesystem::remove(file + "-journal", ec);
    if (isBusy(rc))
        throw DbBusy(m_path);
    throw DbError(file + ": cannot copy " + m_path + " into it: " + (rc == SQLITE_OK ? "unknown error" : message));
}

void dBase::createDB(const std::string& baseName) {
    const std::string path = baseName + ".mdb";
    std::error_code ec;
    std::filesystem::remove(path, ec);
    std::filesystem::remove(path + "-journal", ec);
    if (std::filesystem::exists(path))
        throw DbError(path + ": cannot replace the existing file");
    adopt(openHandle(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, m_busyTimeout), path);
}

bool dBase::openDB(const std::string& fileName, SchemaUpgrade upgrade) {
    return open(fileName, SQLITE_OPEN_READWRITE, upgrade);
}

bool dBase::openReadOnly(const std::string& fileName) {
    return open(fileName, SQLITE_OPEN_READONLY, SchemaUpgrade::Refused);
}

bool dBase::open(const std::string& fileName, int flags, SchemaUpgrade upgrade) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fileName, ec))
        return false;

    // Checked on a connection of its own, so that a refused file leaves the session as it was. The
    // file's first bytes are looked at only once SQLite has found no results database in it: a file
    // closed by this process drops every lock the process holds on it (POSIX locks belong to the
    // process), and another session of this process may be in the middle of a change to it.
    sqlite3* db = nullptr;
    bool needsUpgrade = false;
    try {
        db = openHandle(fileName, flags, m_busyTimeout);
        for (const char* table : {"Clubs", "Swimmers", "Meets", "Events"}) {
            if (!hasTable(db, table))
                throw DbError(fileName + ": not a Wavelog results database: it has no " + table + " table");
        }
        needsUpgrade = checkSchema(db, fileName);
        if (needsUpgrade && upgrade == SchemaUpgrade::Refused)
            throw OlderSchema(fileName + ": a database of an older Wavelog (schema version 1.1); it is upgraded to " +
                              SchemaTables::currentVersion +
                              " only by a job that changes the database (nothing was written: this job only reads)");
    } catch (const DbBusy&) {
        sqlite3_close_v2(db); // a no-op for a handle that was never made
        throw DbBusy(fileName);
    } catch (const DbError&) {
        sqlite3_close_v2(db);
        if (auto foreign = describeForeignFile(fileName); !foreign.empty())
            throw DbError(fileName + ": not a Wavelog results database: " + foreign);
        throw;
    }
    adopt(db, fileName);
    // A job that only reads writes nothing, not even the look-up indexes an older file lacks.
    if (upgrade == SchemaUpgrade::Refused)
        return true;
    try {
        upgradeSchema();
    } catch (const DbBusy&) {
        closeHandle();
        throw;
    } catch (const DbError& e) {
        closeHandle();
        const std::string what = needsUpgrade ? ": cannot upgrade it to schema version " : ": cannot update it to ";
        throw DbError(fileName + what + SchemaTables::currentVersion + ": " + e.what() + " (nothing was changed)");
    } catch (...) {
        closeHandle();
        throw;
    }
    return true;
}

// A database without a Version table is of version 1.1, whose Events lacked Age: this adds the table
// with its version row and the column, and the indexes the file lacks, as one change. A current
// database is written to only when it lacks an index. Made from SchemaTables' text with the
// session's own statements, as Schema builds on the session.
void dBase::upgradeSchema() {
    if (tableExists("Version")) {
        addMissingIndexes();
        return;
    }
    BeginTrans();
    try {
        const auto& table = SchemaTables::find("Version");
        executeScript(SchemaTables::createTableSql(table, table.name, table.relations) + ";\n" +
                      SchemaTables::createIndexesSql(table));
        for (const auto& value : table.seedRows)
            execute(SchemaTables::seedSql(table), value);
        if (!columnExists("Events", "Age"))
            executeScript(SchemaTables::addColumnSql("Events", "Age"));
        addMissingIndexes();
        Commit();
    } catch (...) {
        try {
            RollBack();
        } catch (...) {
            // The error that stopped the upgrade is the one to report; the file closes anyway.
        }
        throw;
    }
}

void dBase::addMissingIndexes() {
    // Only a file that lacks an index is written to: opening a database must neither wait for
    // another program's import nor fail on a read-only file.
    const auto missing = SchemaTables::missingIndexes(
        {[this](std::string_view table) { return tableExists(table); },
         [this](std::string_view index) { return indexExists(index); },
         [this](std::string_view table, std::string_view column) { return columnExists(table, column); }});
    if (missing.sql.empty())
        return;
    executeScript(missing.sql);
    // In a file with planner statistics, an index without any looks worse to the planner than an
    // older one with them on the same first column, even where it alone holds every column read.
    // They only steer the planner, so a file that cannot take them now is left as it is.
    if (missing.names.empty() || !hasTable(m_db, "sqlite_stat1"))
        return;
    try {
        std::string analyse = "PRAGMA analysis_limit = 1000;";
        for (const auto& name : missing.names)
            analyse += " ANALYZE " + name + ";";
        executeScript(analyse);
    } catch (const DbError&) {
    }
}

void dBase::CloseDB() {
    closeHandle();
}

void dBase::executeScript(std::string_view sql, TransactionKind kind) {
    if (!m_db)
        throw DbError("no database is open");
    BeginTrans(kind);
    char* error = nullptr;
    const std::string text(sql);
    if (const int rc = sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, &error); rc != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(m_db);
        sqlite3_free(error);
        RollBack();
        if (isBusy(rc))
            throw DbBusy(m_path);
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
    try {
        statement.run();
    } catch (const DbBusy&) {
        throw DbBusy(m_path); // named as the user named the file
    }
    return sqlite3_changes(m_db);
}

RecordSet dBase::openRecordValues(std::string_view sql, const std::vector<Value>& params) {
    Statement& statement = cached(sql);
    ResetOnExit guard{statement};
    statement.bindAll(params);
    try {
        return RecordSet(statement);
    } catch (const DbBusy&) {
        throw DbBusy(m_path);
    }
}

Value dBase::scalarValues(std::string_view sql, const std::vector<Value>& params) {
    Statement& statement = cached(sql);
    ResetOnExit guard{statement};
    statement.bindAll(params);
    try {
        if (!statement.step())
            return {};
    } catch (const DbBusy&) {
        throw DbBusy(m_path);
    }
    return statement.getValue(0);
}

Statement dBase::prepare(std::string_view sql) {
    if (!m_db)
        throw DbError("no database is open");
    return Statement(m_db, sql);
}

void dBase::BeginTrans(TransactionKind kind) {
    if (!m_db)
        throw DbError("no database is open");
    if (m_depth > 0) {
        run("SAVEPOINT wavelog_" + std::to_string(m_depth), "cannot begin a transaction");
    } else {
        // A deferred transaction that reads first and writes later cannot wait for another writer
        // when it comes to write (it would hold a read lock that the other needs): it fails at once,
        // in the middle of its work. Taking the write lock at the start lets it wait instead.
        const bool lockNow = kind == TransactionKind::Write && !readOnly();
        run(lockNow ? "BEGIN IMMEDIATE" : "BEGIN", "cannot begin a transaction");
        // Only a change to the file counts: a Read transaction changes temporary tables only (a
        // ranking's work rows), and must never end by writing statistics into the file.
        m_changesAtBegin = lockNow ? sqlite3_total_changes64(m_db) : -1;
    }
    ++m_depth;
}

void dBase::Commit() {
    if (m_depth == 0)
        throw DbError("commit without a transaction");
    if (m_depth == 1)
        run("COMMIT", "cannot commit");
    else
        run("RELEASE wavelog_" + std::to_string(m_depth - 1), "cannot commit");
    --m_depth;
    if (m_depth == 0 && m_changesAtBegin >= 0 && sqlite3_total_changes64(m_db) - m_changesAtBegin >= bulkChange)
        refreshPlannerStatistics();
}

void dBase::refreshPlannerStatistics() {
    if (!m_db || m_depth > 0 || readOnly())
        return;
    // The statistics only steer the planner: a file that cannot take them now (another program
    // writes) works as well without them, so a failure here is no failure of the change made.
    // analysis_limit has ANALYZE sample each index instead of reading it whole: some milliseconds
    // on a district of millions of swims.
    try {
        const bool analysed =
            asInt(scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_stat1'")) > 0 &&
            asInt(scalar("SELECT count(*) FROM sqlite_stat1 WHERE tbl = 'Events'")) > 0;
        // PRAGMA optimize only refreshes statistics that exist; a file without any is analysed first.
        const char* sql =
            analysed ? "PRAGMA analysis_limit = 1000; PRAGMA optimize" : "PRAGMA analysis_limit = 1000; ANALYZE";
        sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    } catch (const std::exception&) {
    }
}

void dBase::RollBack() {
    if (m_depth == 0)
        throw DbError("roll-back without a transaction");
    const std::string name = "wavelog_" + std::to_string(m_depth - 1);
    const std::string sql = m_depth == 1 ? "ROLLBACK" : "ROLLBACK TO " + name + "; RELEASE " + name;
    --m_depth;
    // SQLite may have rolled the whole transaction back by itself already (a full disk, an
    // interrupted write); then there is nothing left to undo.
    if (m_depth == 0 && sqlite3_get_autocommit(m_db))
        return;
    run(sql, "cannot roll back");
}

Key dBase::lastInsertKey() const {
    return static_cast<Key>(sqlite3_last_insert_rowid(m_db));
}

bool dBase::tableExists(std::string_view table) const {
    return m_db && hasTable(m_db, table);
}

bool dBase::indexExists(std::string_view index) const {
    return m_db &&
           firstText(m_db, "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?1 COLLATE NOCASE", index)
               .has_value();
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
