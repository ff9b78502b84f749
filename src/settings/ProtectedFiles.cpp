#include "settings/ProtectedFiles.h"

#include "settings/FileIdentity.h"

#include <map>
#include <mutex>
#include <stdexcept>

namespace wavelog::settings {
namespace {

struct Registry {
    std::mutex mutex;
    unsigned long nextId = 1;
    std::map<unsigned long, ProtectedFile> files;
};

Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

ProtectedFiles::Guard::Guard(const std::vector<ProtectedFile>& files) {
    Registry& r = registry();
    const std::lock_guard lock(r.mutex);
    for (const auto& f : files) {
        m_ids.push_back(r.nextId);
        r.files.emplace(r.nextId++, f);
    }
}

ProtectedFiles::Guard::~Guard() {
    Registry& r = registry();
    const std::lock_guard lock(r.mutex);
    for (const auto id : m_ids)
        r.files.erase(id);
}

void ProtectedFiles::check(const std::filesystem::path& output) {
    std::vector<ProtectedFile> files;
    {
        Registry& r = registry();
        const std::lock_guard lock(r.mutex);
        for (const auto& [id, f] : r.files)
            files.push_back(f);
    }
    // Identities are taken now, not when a file was protected: a journal comes and goes, and a
    // file may have been replaced since.
    const FileIdentity wanted(output);
    for (const auto& f : files)
        if (wanted.sameFileAs(FileIdentity(f.file)))
            throw std::runtime_error(output.string() + ": refused as an output: it is " + f.what + " (" +
                                     f.file.string() + "); nothing was written");
}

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
