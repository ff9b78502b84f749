// How the people look-ups are answered: a log of the statements a connection runs, and the steps
// of a statement's plan that read a whole table instead of searching an index.
#pragma once

#include "db/dBase.h"

#include <sqlite3.h>
#include <string>
#include <vector>

namespace wavelog::people::test {

// Collects the text of every statement the connection runs, to check how each one is answered.
class StatementLog {
public:
    explicit StatementLog(db::dBase& db) : m_db(db) {
        sqlite3_trace_v2(db.handle(), SQLITE_TRACE_STMT, &StatementLog::onStatement, this);
    }
    ~StatementLog() { sqlite3_trace_v2(m_db.handle(), 0, nullptr, nullptr); }
    // The queries only: the read transaction a look-up may open around them is no query.
    std::vector<std::string> statements() const {
        std::vector<std::string> queries;
        for (const auto& sql : m_statements)
            if (sql.rfind("SELECT", 0) == 0)
                queries.push_back(sql);
        return queries;
    }
    void clear() { m_statements.clear(); }

private:
    static int onStatement(unsigned, void* self, void* statement, void*) {
        static_cast<StatementLog*>(self)->m_statements.emplace_back(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
        return 0;
    }
    db::dBase& m_db;
    std::vector<std::string> m_statements;
};

// The steps of the plan that read a whole table instead of searching an index.
inline std::vector<std::string> tableScans(db::dBase& db, const std::string& sql) {
    std::vector<std::string> scans;
    auto plan = db.openRecord("EXPLAIN QUERY PLAN " + sql);
    for (; !plan.eof(); plan.moveNext())
        if (plan.text("detail").rfind("SCAN", 0) == 0)
            scans.push_back(plan.text("detail"));
    return scans;
}

} // namespace wavelog::people::test
