/*
 * Wraps one prepared SQLite statement. The constructor compiles the text and keeps it for
 * messages; bind and bindAll fill 1-based parameters from the Value variant. step walks the rows
 * and turns failures into DbError or DbBusy, and the column readers read the current row. The
 * object owns the handle and finalizes it in its destructor; a moved-from statement holds null
 * pointers, for which sqlite3_finalize does nothing. reset readies it for another run with its
 * parameters cleared.
 */
#include "db/Statement.h"

#include "db/DbBusy.h"
#include "db/DbError.h"

#include <sqlite3.h>
#include <utility>

namespace wavelog::db {
namespace {

[[noreturn]] void fail(sqlite3* db, const std::string& what) {
    throw DbError(what + ": " + sqlite3_errmsg(db));
}

} // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : m_db(db), m_sql(sql) {
    // PERSISTENT tells SQLite the statement will be kept and reused, as the session's cache keeps
    // it. A failed prepare throws from the constructor, so no destructor runs for a half-made
    // statement.
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr) !=
        SQLITE_OK)
        fail(db, "cannot prepare the statement \"" + m_sql + "\"");
}

Statement::~Statement() {
    sqlite3_finalize(m_stmt);
}

Statement::Statement(Statement&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_stmt(std::exchange(other.m_stmt, nullptr)),
      m_sql(std::move(other.m_sql)) {}

// The self-check keeps a self-move from finalizing the very handle it would then hold.
Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_db = std::exchange(other.m_db, nullptr);
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_sql = std::move(other.m_sql);
    }
    return *this;
}

Statement& Statement::bind(int index, const Value& value) {
    int rc = SQLITE_OK;
    if (std::holds_alternative<std::monostate>(value))
        rc = sqlite3_bind_null(m_stmt, index);
    else if (const auto* i = std::get_if<std::int64_t>(&value))
        rc = sqlite3_bind_int64(m_stmt, index, *i);
    else if (const auto* d = std::get_if<double>(&value))
        rc = sqlite3_bind_double(m_stmt, index, *d);
    else {
        const auto& s = std::get<std::string>(value);
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so the Value may be gone before
        // step runs.
        rc = sqlite3_bind_text(m_stmt, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK)
        fail(m_db, "cannot bind parameter " + std::to_string(index) + " of \"" + m_sql + "\"");
    return *this;
}

Statement& Statement::bindAll(const std::vector<Value>& values) {
    // Value i of the vector goes to parameter i + 1; parameters beyond the vector keep whatever
    // they held.
    for (std::size_t i = 0; i < values.size(); ++i)
        bind(static_cast<int>(i + 1), values[i]);
    return *this;
}

bool Statement::step() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Read the message before the reset clears it.
    std::string message = sqlite3_errmsg(m_db);
    // The reset returns the statement to its start, so it can run again after the throw.
    sqlite3_reset(m_stmt);
    // Extended result codes are on for the session's connections, so the low byte gives the
    // primary code. That way every kind of busy is reported as DbBusy.
    if ((rc & 0xff) == SQLITE_BUSY) {
        const char* file = sqlite3_db_filename(m_db, "main");
        throw DbBusy(file ? file : "");
    }
    throw DbError(message + " (in \"" + m_sql + "\")");
}

void Statement::run() {
    while (step()) {
    }
}

// sqlite3_reset alone keeps the old bindings, so a later run that binds fewer parameters would
// reuse stale values.
void Statement::reset() {
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const {
    return sqlite3_column_count(m_stmt);
}

std::string Statement::columnName(int column) const {
    const char* name = sqlite3_column_name(m_stmt, column);
    return name ? name : "";
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

std::int64_t Statement::getInt(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}

double Statement::getReal(int column) const {
    return sqlite3_column_double(m_stmt, column);
}

// The length is read after sqlite3_column_text, so it counts the bytes of that UTF-8 form. A null
// column gives empty text.
std::string Statement::getText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    if (!text)
        return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, column)));
}

Value Statement::getValue(int column) const {
    // The column's value is looked up once and read through it, rather than once for its type and
    // again for its contents. SQLite calls such a value unprotected: safe to read only while no
    // other thread uses the connection, which a session never shares (it is opened without
    // SQLite's own lock for that reason).
    sqlite3_value* value = sqlite3_column_value(m_stmt, column);
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    case SQLITE_NULL:
        return {};
    // Text and blob values both come back as a string of their bytes.
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        if (!text)
            return std::string();
        return std::string(text, static_cast<std::size_t>(sqlite3_value_bytes(value)));
    }
    }
}

} // namespace wavelog::db
