// A second database file that the program only reads, such as a time standards file: not a results
// database, so it is opened beside the results session rather than through it. It compares text
// as the results session does (the program's NOCASE collation and age functions).
#pragma once

#include "db/Statement.h"

#include <string>
#include <string_view>

struct sqlite3;

namespace wavelog::db {

class ReadOnlyDatabase {
public:
    // Opens the SQLite file read only; it stays open for the object's life. Throws DbError naming
    // the file when it does not exist or cannot be opened as an SQLite database.
    explicit ReadOnlyDatabase(const std::string& path);
    ~ReadOnlyDatabase();
    ReadOnlyDatabase(const ReadOnlyDatabase&) = delete;
    ReadOnlyDatabase& operator=(const ReadOnlyDatabase&) = delete;

    // A statement on this file; throws DbError when it does not compile (a table or column the
    // file lacks). The statement must not outlive this object.
    Statement prepare(std::string_view sql);

    const std::string& path() const { return m_path; }

private:
    sqlite3* m_db = nullptr;
    std::string m_path;
};

} // namespace wavelog::db
