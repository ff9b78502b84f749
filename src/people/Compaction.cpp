#include "people/Compaction.h"

#include "db/DbBusy.h"
#include "db/DbError.h"
#include "db/dBase.h"
#include "settings/file.h"

#include <filesystem>
#include <stdexcept>

namespace wavelog::people {
namespace {

namespace fs = std::filesystem;

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Copies that an interrupted compaction left beside the database: ROOT.compacting.tmp (and the
// numbered names that earlier versions used), with their journals. Nothing else has such a name.
void removeLeftovers(const settings::file& database) {
    const fs::path folder = database.pathName().empty() ? fs::path(".") : fs::path(database.pathName());
    const std::string prefix = database.rootName() + ".compacting";
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (startsWith(name, prefix) && (endsWith(name, ".tmp") || endsWith(name, ".tmp-journal"))) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

// Gives the finished copy the backup's name without ever replacing a file of that name: a hard
// link fails when the name is taken. Where the file system has no hard links (FAT), a rename
// after a last look has to do.
void nameBackup(const std::string& copy, const std::string& backup, Compaction::OldBackup oldBackup) {
    std::error_code ec;
    if (oldBackup == Compaction::OldBackup::Replace) {
        fs::rename(copy, backup, ec); // replaces the earlier backup in one step
        if (ec)
            throw std::runtime_error(backup + ": the backup cannot be given its name: " + ec.message());
        return;
    }
    fs::create_hard_link(copy, backup, ec);
    if (!ec)
        return;
    if (fs::exists(backup))
        throw std::runtime_error(backup + ": a backup of that name appeared during the compaction");
    std::error_code renamed;
    fs::rename(copy, backup, renamed);
    if (renamed)
        throw std::runtime_error(backup + ": the backup cannot be given its name: " + renamed.message());
}

std::string nothingChanged(const std::string& path, const std::string& why) {
    return path + ": cannot be compacted (nothing was changed): " + why;
}

} // namespace

std::string Compaction::backupName(const std::string& databaseFile) {
    const settings::file parts(databaseFile);
    return parts.pathName() + parts.rootName() + ".mdo";
}

std::string Compaction::temporaryName(const std::string& databaseFile) {
    const settings::file parts(databaseFile);
    return parts.pathName() + parts.rootName() + ".compacting.tmp";
}

std::string Compaction::compact(db::dBase& db) {
    return compact(db, {});
}

std::string Compaction::compact(db::dBase& db, const StepObserver& observer) {
    return compact(db, OldBackup::Keep, observer);
}

std::string Compaction::compact(db::dBase& db, OldBackup oldBackup, const StepObserver& observer) {
    const auto done = [&observer](Step step) {
        if (observer)
            observer(step);
    };
    if (!db.opened())
        throw std::runtime_error("no database is open");
    if (db.transactionDepth() > 0)
        throw std::runtime_error("the database cannot be compacted while a change is under way");
    const std::string path = db.getPath();
    const std::string backup = backupName(path);
    std::error_code ec;
    if (oldBackup == OldBackup::Keep && fs::exists(backup, ec))
        throw std::runtime_error(backup + ": a backup of that name exists already; move or delete it, then compact "
                                          "again (nothing was changed)");

    removeLeftovers(settings::file(path));
    done(Step::LeftoversRemoved);
    const std::string copy = temporaryName(path);
    try {
        db.backupTo(copy);
        done(Step::CopyWritten);
        nameBackup(copy, backup, oldBackup);
        done(Step::BackupNamed);
    } catch (const db::DbBusy&) {
        fs::remove(copy, ec);
        throw;
    } catch (const std::exception& e) {
        fs::remove(copy, ec);
        throw std::runtime_error(nothingChanged(path, e.what()));
    }
    fs::remove(copy, ec);
    done(Step::CopyRemoved);

    try {
        // In place, under the file's write lock and its journal: a crash or a failure leaves the
        // file as it was, and writers of other programs wait for the end instead of writing to a
        // file that is then replaced.
        db.execute("VACUUM");
        db.refreshPlannerStatistics();
    } catch (const db::DbBusy&) {
        fs::remove(backup, ec);
        throw;
    } catch (const std::exception& e) {
        fs::remove(backup, ec);
        throw std::runtime_error(nothingChanged(path, e.what()));
    }
    done(Step::Compacted);
    db.CloseDB();
    return backup;
}

} // namespace wavelog::people
