// A prepared SQL statement with bound parameters and typed column reads.
#pragma once

#include "db/Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace wavelog::db {

class Statement {
public:
    // Prepares the statement; throws DbError naming the statement when it does not compile.
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1, as in the statement text (?1, ?2 or plain ?).
    Statement& bind(int index, const Value& value);
    Statement& bindAll(const std::vector<Value>& values);
    template <typename... Args> Statement& bindValues(const Args&... args) {
        int index = 1;
        (bind(index++, toValue(args)), ...);
        return *this;
    }

    // Moves to the next row: true while a row is there. Throws DbError on a failure, constraint
    // refusals included, and DbBusy when another program held the file past the busy timeout.
    bool step();
    // Runs an action statement to its end.
    void run();
    // Makes the statement ready to run again and clears its parameters.
    void reset();

    int columnCount() const;
    std::string columnName(int column) const;
    bool isNull(int column) const;
    std::int64_t getInt(int column) const;
    double getReal(int column) const;
    std::string getText(int column) const;
    Value getValue(int column) const;

    const std::string& sql() const { return m_sql; }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    std::string m_sql;
};

} // namespace wavelog::db
