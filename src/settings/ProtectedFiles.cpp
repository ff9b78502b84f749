/*
 * Keeps one process-wide registry of file-list providers, one entry for each live Guard, under an
 * id that only grows. check() copies the providers while holding the lock, calls them without it,
 * and compares the identity of every file they name with the output's. databaseFiles() builds the
 * list that a guard over the open database hands in.
 */
#include "settings/ProtectedFiles.h"

#include "settings/FileIdentity.h"

#include <map>
#include <mutex>
#include <stdexcept>

namespace wavelog::settings {
namespace {

using Provider = std::function<std::vector<ProtectedFile>()>;

// The mutex covers nextId and providers alike. An id is never handed out twice in a run, so a
// Guard's destructor erases only its own entry.
struct Registry {
    std::mutex mutex;
    unsigned long nextId = 1;
    std::map<unsigned long, Provider> providers;
};

// A function-local static is built on first use, and its initialisation is thread-safe, so a Guard
// made before main() still finds the registry.
Registry& registry() {
    static Registry r;
    return r;
}

unsigned long enter(Provider provider) {
    Registry& r = registry();
    const std::lock_guard lock(r.mutex);
    r.providers.emplace(r.nextId, std::move(provider));
    // Gives back the id just stored and then advances it: the first Guard gets 1, the next 2.
    return r.nextId++;
}

} // namespace

// The lambda holds its own copy of the list, so the caller's vector need not outlive the guard.
ProtectedFiles::Guard::Guard(const std::vector<ProtectedFile>& files) : m_id(enter([files] { return files; })) {}

ProtectedFiles::Guard::Guard(std::function<std::vector<ProtectedFile>()> current) : m_id(enter(std::move(current))) {}

// A check() already running may hold a copy of this provider and can still call it once after the
// entry is gone.
ProtectedFiles::Guard::~Guard() {
    Registry& r = registry();
    const std::lock_guard lock(r.mutex);
    r.providers.erase(m_id);
}

void ProtectedFiles::check(const std::filesystem::path& output) {
    // The providers run outside the lock, because the mutex is not recursive: a provider that made
    // or ended a Guard would otherwise deadlock.
    std::vector<Provider> providers;
    {
        Registry& r = registry();
        const std::lock_guard lock(r.mutex);
        for (const auto& [id, provider] : r.providers)
            providers.push_back(provider);
    }
    std::vector<ProtectedFile> files;
    for (const auto& provider : providers)
        for (auto& f : provider())
            files.push_back(std::move(f));
    // Identities are taken now, not when a file was protected: a journal comes and goes, and a
    // file may have been replaced since.
    const FileIdentity wanted(output);
    // The first protected file that matches throws, and the files after it are not compared.
    for (const auto& f : files)
        if (wanted.sameFileAs(FileIdentity(f.file)))
            throw std::runtime_error(output.string() + ": refused as an output: it is " + f.what + " (" +
                                     f.file.string() + "); nothing was written");
}

// Example: "/d/Swim.2024.mdb" gives "/d/Swim.2024.mdb-wal" and the other SQLite names, and the
// root "/d/Swim" gives "/d/Swim.mdo" and "/d/Swim.compacting.tmp". A name with no dot is its own
// root.
std::vector<ProtectedFile> ProtectedFiles::databaseFiles(const std::filesystem::path& database) {
    const std::string name = database.string();
    std::filesystem::path root = database;
    // The backup is named after the root name, up to the first dot, as the compaction names it.
    const std::string file = database.filename().string();
    root.replace_filename(file.substr(0, file.find('.')));
    return {{database, "the open database"},
            {name + "-journal", "the open database's journal"},
            {name + "-wal", "the open database's write-ahead log"},
            {name + "-shm", "the open database's shared-memory file"},
            {root.string() + ".mdo", "the open database's compaction backup"},
            {root.string() + ".compacting.tmp", "the open database's compaction copy"}};
}

} // namespace wavelog::settings
