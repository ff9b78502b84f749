// The schema version row of a results database. The upgrade of an older file runs in the session
// (dBase) as the file is opened.
#pragma once

#include "db/SchemaTables.h"

#include <string>

namespace wavelog::db {

class dBase;

class version {
public:
    explicit version(dBase& db) : m_db(db) {}

    // The version text of the row; empty when the table holds no row.
    std::string getVersion() const;
    void setVersion(const std::string& text);

    static constexpr const char* current() { return SchemaTables::currentVersion; }

private:
    dBase& m_db;
};

} // namespace wavelog::db
