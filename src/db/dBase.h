// The one session on the results database: creates or opens the SQLite file, runs statements with
// bound parameters, nests transactions, and refuses files that are not results databases.
#pragma once

#include "db/RecordSet.h"
#include "db/Statement.h"
#include "db/Value.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace wavelog::db {

// How an outermost transaction meets other programs on the same file.
enum class TransactionKind {
    // Takes the file's write lock at its start: a second writer waits there (busy timeout) before
    // it has read or changed anything, instead of failing halfway when it first writes.
    Write,
    // Reads the file and writes temporary tables only, so it runs beside another program's
    // writing and on a read-only file. A change to the file inside it may fail at once when
    // another program holds the write lock.
    Read,
};

// Whether opening a file of an older schema version may upgrade it (a write).
enum class SchemaUpgrade {
    Allowed, // the upgrade runs as the file is opened, as one change
    Refused, // a job that only reads: an older file is refused with a message, nothing is written
};

class dBase {
public:
    dBase();
    ~dBase();
    dBase(const dBase&) = delete;
    dBase& operator=(const dBase&) = delete;

    // Creates a new, empty database file named baseName + ".mdb", replacing a file of that name,
    // and opens it. The tables are built by Schema. Throws DbError when the file cannot be made.
    void createDB(const std::string& baseName);

    // Opens an existing results database and upgrades an older schema in place (when allowed).
    // Returns false and changes nothing when no file of that name exists. Before anything is
    // written, checks that the file is a Wavelog results database: the schema's tables and columns
    // (more are allowed), the version row, a version not newer than this program's. Throws DbError
    // naming the file when it is not one (a Jet file, a text file, another program's SQLite file),
    // is newer, or needs an upgrade that is refused (OlderSchema); the file is then left byte for byte as it
    // was and a database open before stays open.
    bool openDB(const std::string& fileName, SchemaUpgrade upgrade = SchemaUpgrade::Allowed);

    // As openDB, but the file is only read: for a database on a read-only medium or a copy that
    // must stay as it is. Rankings and exports work on it; a change fails with the engine's error.
    // An older schema that would need an upgrade is refused.
    bool openReadOnly(const std::string& fileName);

    void CloseDB();
    bool opened() const { return m_db != nullptr; }
    // The full name of the file last created or opened.
    const std::string& getPath() const { return m_path; }

    // Runs statement text without parameters (schema building); several statements may be given
    // and run as one: when one fails, none of them leaves a change. A Read kind suits text that
    // changes temporary tables only.
    void executeScript(std::string_view sql, TransactionKind kind = TransactionKind::Write);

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
    // a roll-back undoes everything since its own begin. The outermost one is a Write transaction
    // unless said otherwise (on a read-only file it takes no write lock). Throws DbBusy, changing
    // nothing, when another program keeps the write lock longer than the busy timeout.
    void BeginTrans(TransactionKind kind = TransactionKind::Write);
    void Commit();
    void RollBack();
    int transactionDepth() const { return m_depth; }

    // Brings the query planner's statistics up to date (made when the file has none, refreshed
    // where the tables have changed much), on a file that can be written and outside a transaction;
    // does nothing otherwise, and a failure is passed over. The commit of a Write transaction that
    // changed at least bulkChange rows (an import, a registration update, a removal) calls it, and
    // so does a compaction; a Read transaction (a ranking's work rows) never does. The program's statements do not
    // depend on the statistics; they only keep the planner's other choices sound.
    void refreshPlannerStatistics();
    static constexpr long long bulkChange = 1000;

    // The key the database gave the row inserted last.
    Key lastInsertKey() const;

    // Table and column names compare without regard to letter case.
    bool tableExists(std::string_view table) const;
    bool columnExists(std::string_view table, std::string_view column) const;
    // Whether the file holds the named index: a file opened only for reading may lack the newer
    // look-up indexes, which a writing open adds.
    bool indexExists(std::string_view index) const;
    std::vector<std::string> tableNames() const;

    // Adds the look-up indexes of the schema that the open file lacks (a file made by an older
    // version); the others stay, and a file that lacks none is not written to.
    void addMissingIndexes();

    // How long a statement or transaction waits for another program that holds the file before it
    // fails with DbBusy; 30 s unless set. Applies to the file open now and to later ones.
    void setBusyTimeout(std::chrono::milliseconds timeout);
    std::chrono::milliseconds busyTimeout() const { return m_busyTimeout; }

    // Called once each time a statement has waited a quarter of a second for another program, with
    // the database's file name, so that a front end can say what it waits for. Runs on the thread
    // that waits; it must not use this session.
    void setWaitNotice(std::function<void(const std::string& file)> notice) { m_waitNotice = std::move(notice); }
    // Asked between the steps of a wait once the notice has been given: a front end keeps its
    // window painted there, and ends the wait by answering false (the statement then fails with
    // DbBusy, changing nothing, as when the timeout has passed). Same thread rules as the notice.
    void setWaitPoll(std::function<bool()> keepWaiting) { m_waitPoll = std::move(keepWaiting); }

    // True when the open file can only be read (its permissions, or a read-only medium).
    bool readOnly() const;

    // Copies the open database, as one consistent state, into a new file of that name (which must
    // not exist yet), page for page. Waits, as statements do, while another program writes.
    void backupTo(const std::string& file);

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
    bool open(const std::string& fileName, int flags, SchemaUpgrade upgrade);
    void upgradeSchema();
    void run(const std::string& sql, const char* what);
    static int onBusy(void* session, int attempt);

    std::chrono::milliseconds m_busyTimeout{30000};
    std::function<void(const std::string&)> m_waitNotice;
    std::function<bool()> m_waitPoll;
    std::chrono::steady_clock::time_point m_waitStart;

    sqlite3* m_db = nullptr;
    std::string m_path;
    int m_depth = 0;
    // sqlite3_total_changes64 when the outermost Write transaction began; -1 in a Read one.
    long long m_changesAtBegin = -1;
    std::uint64_t m_generation = 0;
    std::unordered_map<std::string, std::unique_ptr<Statement>, SqlHash, std::equal_to<>> m_cache;
};

} // namespace wavelog::db
