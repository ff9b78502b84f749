// The team file (".tea"): for each swimmer of a key file, name, identity and best times in one
// course, in the fixed order of 22 event slots that the receiving meet program reads.
#pragma once

#include "db/Date.h"
#include "db/Value.h"

#include <filesystem>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::reports {

class teamfile {
public:
    explicit teamfile(db::dBase& db) : m_db(&db) {}
    void setDB(db::dBase& db) { m_db = &db; }

    // The swimmer keys of a key file (numbers separated by blanks, tabs, commas or line ends),
    // sorted ascending and without repeats. Keys are 32-bit, so keys above 32767 are kept whole.
    // A word that is no whole number from 1 to 2147483647 throws std::runtime_error
    // "FILE:LINE: ..." (quoting a short excerpt of it) instead of being read as some other key; a
    // file that holds no key, or is no file, throws too.
    static std::vector<db::Key> readKeys(const std::filesystem::path& keyFile);

    // The slot (1 to 22) of a stroke and distance, or 0 for strokes the file has no slot for
    // (relays, diving).
    static int slotOf(db::Key strokeKey, int distance);

    // Writes the key file's root name + ".tea" into outFolder, replacing an old file: one record of
    // 33 lines per swimmer with at least one time in the course, ascending by key. today gives the
    // packed date of line 9. A course key that names no course writes an empty file. Returns the
    // file written. On a failure (a bad key file, a database error) no team file is left.
    std::filesystem::path buildTeam(const std::filesystem::path& keyFile, db::Key courseKey,
                                    const std::filesystem::path& outFolder, const db::Date& today);

private:
    void writeTeam(const std::vector<db::Key>& keys, db::Key courseKey, const std::filesystem::path& target,
                   const db::Date& today);

    db::dBase* m_db;
};

} // namespace wavelog::reports
