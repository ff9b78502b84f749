// The one session on the results database: creates or opens the SQLite file, runs statements with
// bound parameters, nests transactions, and refuses files that are not results databases.
#pragma once

#include "db/RecordSet.h"
#include "db/Statement.h"
#include "db/Value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace wavelog::db {

class dBase {
public:
    dBase();
    ~dBase();
    dBase(const dBase&) = delete;
    dBase& operator=(const dBase&) = delete;

    // Creates a new, empty database file named baseName + ".mdb", replacing a file of that name,
    // and opens it. The tables are built by Schema. Throws DbError when the file cannot be made.
    void createDB(const std::string& baseName);

    // Opens an existing results database and upgrades an older schema in place. Returns false and
    // changes nothing when no file of that name exists. Throws DbError naming the file when it is
    // not a results database (a Jet file, a text file, an empty file); the file is left as it was
    // and a database open before stays open.
    bool openDB(const std::string& fileName);

    void CloseDB();
    bool opened() const { return m_db != nullptr; }
    // The full name of the file last created or opened.
    const std::string& getPath() const { return m_path; }

    // Runs statement text without parameters (schema building); several statements may be given
    // and run as one: when one fails, none of them leaves a change.
    void Execute(std::string_view sql);

    // Runs one action statement with bound parameters; returns the number of rows changed.
    template <typename... Args> int execute(std::string_view sql, const Args&... args) {
        return executeValues(sql, {toValue(args)...});
    }
    int executeValues(std::string_view sql, const std::vector<Value>& params);

    // The rows of one query with bound parameters, positioned on the first row.
    template <typename... Args> RecordSet openRecord(std::string_view sql, const Args&... args) {
        return openRecordValues(sql, {toValue(args)...});
    }
    RecordSet openRecordValues(std::string_view sql, const std::vector<Value>& params);

    // The first column of the first row, or null when there is no row.
    template <typename... Args> Value scalar(std::string_view sql, const Args&... args) {
        return scalarValues(sql, {toValue(args)...});
    }
    Value scalarValues(std::string_view sql, const std::vector<Value>& params);

    // A statement of the caller's own, for walking many rows or running one statement many times.
    Statement prepare(std::string_view sql);

    // Transactions nest: an inner commit makes nothing permanent before the outermost commit, and
    // a roll-back undoes everything since its own begin.
    void BeginTrans();
    void Commit();
    void RollBack();
    int transactionDepth() const { return m_depth; }

    // The key the database gave the row inserted last.
    Key lastInsertKey() const;

    // Table and column names compare without regard to letter case.
    bool tableExists(std::string_view table) const;
    bool columnExists(std::string_view table, std::string_view column) const;
    std::vector<std::string> tableNames() const;

    sqlite3* handle() const { return m_db; }
    // Changes each time the session opens or closes a file: a statement that a caller prepared and
    // keeps for repeated runs belongs to the file open when it was prepared, and must be prepared
    // again once this has changed.
    std::uint64_t generation() const { return m_generation; }

private:
    // Statements are looked up by their text as the caller wrote it, without copying it first.
    struct SqlHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view sql) const noexcept { return std::hash<std::string_view>{}(sql); }
    };

    Statement& cached(std::string_view sql);
    void closeHandle();
    void adopt(sqlite3* db, const std::string& path);

    sqlite3* m_db = nullptr;
    std::string m_path;
    int m_depth = 0;
    std::uint64_t m_generation = 0;
    std::unordered_map<std::string, std::unique_ptr<Statement>, SqlHash, std::equal_to<>> m_cache;
};

} // namespace wavelog::db
