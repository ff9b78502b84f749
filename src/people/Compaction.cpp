#include "people/Compaction.h"

#include "db/DbError.h"
#include "db/dBase.h"
#include "settings/file.h"

#include <filesystem>
#include <stdexcept>

namespace wavelog::people {
namespace {

namespace fs = std::filesystem;

// A name beside the database that no file has yet, for the compacted copy while it is made.
std::string freshTemporaryName(const settings::file& database) {
    for (int n = 0;; ++n) {
        const std::string name = database.pathName() + database.rootName() + ".compacting" +
                                 (n ? std::to_string(n) : std::string()) + ".tmp";
        std::error_code ec;
        if (!fs::exists(name, ec))
            return name;
    }
}

void checkCopy(const std::string& copy) {
    db::dBase check;
    if (!check.openDB(copy))
        throw std::runtime_error(copy + ": the compacted copy was not written");
    const std::string result = db::asText(check.scalar("PRAGMA integrity_check"));
    if (result != "ok")
        throw std::runtime_error(copy + ": the compacted copy fails its integrity check: " + result);
}

// After a failed rename the session is given its database back, as the compaction never began.
void reopen(db::dBase& db, const std::string& path) {
    try {
        db.openDB(path);
    } catch (const std::exception&) {
        // The error being reported already tells what went wrong with the files.
    }
}

} // namespace

std::string Compaction::backupName(const std::string& databaseFile) {
    const settings::file parts(databaseFile);
    return parts.pathName() + parts.rootName() + ".mdo";
}

std::string Compaction::compact(db::dBase& db) {
    if (!db.opened())
        throw std::runtime_error("no database is open");
    if (db.transactionDepth() > 0)
        throw std::runtime_error("the database cannot be compacted while a change is under way");
    const std::string path = db.getPath();
    const settings::file parts(path);
    const std::string backup = backupName(path);
    std::error_code ec;
    if (fs::exists(backup, ec))
        throw std::runtime_error(backup + ": a backup of that name exists already; move or delete it, then compact "
                                          "again (nothing was changed)");

    const std::string copy = freshTemporaryName(parts);
    try {
        db.execute("VACUUM INTO ?1", copy);
        checkCopy(copy);
    } catch (const std::exception& e) {
        fs::remove(copy, ec);
        throw std::runtime_error(path + ": cannot be compacted (nothing was changed): " + e.what());
    }

    db.CloseDB();
    fs::rename(path, backup, ec);
    if (ec) {
        const std::string why = ec.message();
        fs::remove(copy, ec);
        reopen(db, path);
        throw std::runtime_error(path + ": cannot be renamed to " + backup + " (nothing was changed): " + why);
    }
    fs::rename(copy, path, ec);
    if (ec) {
        const std::string why = ec.message();
        fs::rename(backup, path, ec);
        fs::remove(copy, ec);
        reopen(db, path);
        throw std::runtime_error(path +
                                 ": the compacted copy cannot take the database's name (the database was "
                                 "put back as it was): " +
                                 why);
    }
    return backup;
}

} // namespace wavelog::people
