/*
 * Turns an Access file into a folder of CSV files through the mdbtools programs. exportTables
 * checks that both programs are on PATH and makes a fresh temporary folder. It runs mdb-tables to
 * list the file's tables into that folder, then runs mdb-export once for each listed table that
 * historyTables() names, writing a CSV named after the wanted table. Programs are started with
 * posix_spawnp, their output redirected into files, and any failure removes the folder before the
 * exception leaves.
 */
#include "import/history/MdbExport.h"

#include "import/ImportError.h"
#include "import/history/HistoryTables.h"
#include "text/TextCase.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace wavelog::import::history {

namespace {

// Tests only that a file of that name exists in some ':'-separated PATH entry; empty entries are
// skipped.
bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path)
        return false;
    std::stringstream dirs(path);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        std::error_code ec;
        if (!dir.empty() && std::filesystem::exists(std::filesystem::path(dir) / program, ec))
            return true;
    }
    return false;
}

// Runs the program with its arguments, its standard output into the file; returns the exit status.
int runInto(const std::vector<std::string>& argv, const std::filesystem::path& output) {
#ifdef _WIN32
    (void)argv;
    (void)output;
    // Without POSIX spawning every run reports -1, which exportTables treats as failure.
    return -1;
#else
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output goes to the file, truncated and readable only by its owner.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0)
        return -1;
    // A child killed by a signal gives -1, like one that fails to start or cannot be waited on.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

std::filesystem::path newTemporaryFolder() {
    std::random_device random;
    // create_directory returns false when the name exists already, so up to 100 random names are
    // tried before giving up.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto folder =
            std::filesystem::temp_directory_path() / ("wavelog-history-" + std::to_string(random() % 1000000000));
        std::error_code ec;
        if (std::filesystem::create_directory(folder, ec))
            return folder;
    }
    throw std::runtime_error("cannot make a temporary folder");
}

} // namespace

bool MdbExport::isAccessFile(const std::string& path) {
    const std::string ext = text::toLower(std::filesystem::path(path).extension().string());
    // The extension is compared in lower case, so "X.MDB" counts; a folder whose name ends in .mdb
    // does not.
    return (ext == ".mdb" || ext == ".accdb") && !std::filesystem::is_directory(path);
}

std::string MdbExport::installHint() {
    return "reading an Access file needs mdb-tables and mdb-export of mdbtools (on Debian or Ubuntu: sudo apt-get "
           "install mdbtools); or export each table (Clubs, Swimmers, Meets, Events, Relay, MeetType) from Access as a "
           "CSV "
           "file with its field names in the first row into one folder, and give that folder";
}

std::filesystem::path MdbExport::exportTables(const std::string& mdbFile) {
    if (!std::filesystem::exists(mdbFile))
        throw ImportError(mdbFile, 0, "no such file");
    if (!onPath("mdb-export") || !onPath("mdb-tables"))
        throw ImportError(mdbFile, 0, installHint());
    const std::filesystem::path folder = newTemporaryFolder();
    try {
        const auto list = folder / "tables.txt";
        // "-1" makes mdb-tables list one table per line.
        if (runInto({"mdb-tables", "-1", mdbFile}, list) != 0)
            throw ImportError(mdbFile, 0, "mdb-tables cannot read it (is it an Access file?)");
        std::ifstream in(list);
        std::string table;
        while (std::getline(in, table)) {
            // A CR left over from a CR LF line end would stop the name from matching.
            if (!table.empty() && table.back() == '\r')
                table.pop_back();
            for (const std::string& wanted : historyTables()) {
                if (!text::equalsNoCase(table, wanted))
                    continue;
                // The table is exported under its name in the file but saved under the wanted
                // spelling, so "swimmers" goes into "Swimmers.csv".
                if (runInto({"mdb-export", mdbFile, table}, folder / (wanted + ".csv")) != 0)
                    throw ImportError(mdbFile, 0, "mdb-export failed on the table " + table);
            }
        }
        // The list is removed so the folder holds only table CSVs.
        std::filesystem::remove(list);
    } catch (...) {
        // On any failure the half-filled folder is removed and the exception passes on unchanged.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        throw;
    }
    return folder;
}

} // namespace wavelog::import::history
