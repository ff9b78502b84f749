// The schema version row, and the upgrade of older results databases when they are opened.
#pragma once

#include <string>

namespace wavelog::db {

class dBase;

class version {
public:
    explicit version(dBase& db) : m_db(db) {}

    // The version text of the row; empty when the table holds no row.
    std::string getVersion() const;
    void setVersion(const std::string& text);

    // A database without a Version table is of version 1.1, whose Events lacked Age: this adds the
    // table with its row "1.2" and the column, as one change. A current database is left alone.
    static void checkAndUpgrade(dBase& db);

    static constexpr const char* current() { return "1.2"; }

private:
    dBase& m_db;
};

} // namespace wavelog::db
