// Club codes of result files that the user mapped to a stored club in an import, kept in the table
// ClubAlias so that the next file with the code is read the same way without asking. Listed and
// removed from Teams.
#pragma once

#include "db/Value.h"

#include <string>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::people {

// One remembered answer: the file's code and the stored club it stands for.
struct ClubAliasRow {
    std::string fileCode;
    db::Key clubKey = 0;
    std::string clubCode;
    std::string clubName;
};

class ClubAliases {
public:
    explicit ClubAliases(db::dBase& db) : m_db(db) {}

    // Every remembered code whose club is still stored, by file code; empty when none was kept.
    std::vector<ClubAliasRow> all();
    // The code of the stored club the file's code stands for; empty when nothing (or a club since
    // deleted) was remembered.
    std::string clubFor(const std::string& fileCode);
    // Remembers (or replaces) the answer; makes the table on first use. Throws DbError when no
    // club has the key.
    void remember(const std::string& fileCode, db::Key clubKey);
    // Forgets the code; false when it was not remembered.
    bool forget(const std::string& fileCode);

private:
    db::dBase& m_db;
};

} // namespace wavelog::people
