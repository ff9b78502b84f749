// The files no output of this program may ever be: the open results database with the files
// SQLite keeps beside it and its compaction backup, the settings file, and the files the running
// job reads. Every file the program writes is checked against them (by file identity, not by
// name) before anything is written, so a mistyped or linked output name can never replace them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace wavelog::settings {

struct ProtectedFile {
    std::filesystem::path file;
    std::string what; // how a refusal names it: "the open database"
};

class ProtectedFiles {
public:
    // Keeps its files from being written over while it lives. Safe to use from several threads.
    class Guard {
    public:
        explicit Guard(const std::vector<ProtectedFile>& files);
        // The files `current` names at each check: for a window whose open database changes.
        explicit Guard(std::function<std::vector<ProtectedFile>()> current);
        ~Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        unsigned long m_id;
    };

    // Throws std::runtime_error "OUTPUT: refused as an output: it is WHAT (FILE); nothing was
    // written" when `output` names a protected file.
    static void check(const std::filesystem::path& output);

    // The database itself and the names SQLite and the compaction keep beside it: -journal, -wal,
    // -shm, the backup ROOT.mdo and the compaction's ROOT.compacting.tmp.
    static std::vector<ProtectedFile> databaseFiles(const std::filesystem::path& database);
};

} // namespace wavelog::settings
