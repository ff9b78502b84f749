/*
 * Locates the PDF helper program and runs it with this command's arguments, returning its exit
 * status. run calls find first, starts the child with posix_spawn, then waits for it to end, so
 * the two programs never write at the same time.
 */
#include "cli/PdfHelper.h"

#include "cli/CliContext.h"
#include "settings/ProgramFolder.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The process environment, handed unchanged to the helper.
extern char** environ;

namespace wavelog::cli {

std::filesystem::path PdfHelper::find() {
    const auto folder = settings::programFolder();
    // The build-tree location is tried before the installed libexec one; the first executable
    // found wins.
    for (const auto& candidate : {folder / name, folder / ".." / "libexec" / "wavelog" / name}) {
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate.lexically_normal();
    }
    return {};
}

int PdfHelper::run(int argc, char** argv) {
    const auto helper = find();
    if (helper.empty()) {
        std::cerr << "error: PDF output needs " << name << ", which is not installed beside this wavelog-cli (in "
                  << settings::programFolder().string() << " or its ../libexec/wavelog); use --out for text\n";
        return exitStatus::error;
    }
    std::vector<char*> args;
    std::string program = helper.string();
    // args[0] becomes the helper's own path, replacing this program's argv[0].
    args.push_back(program.data());
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    // posix_spawn needs the argument list ended by a null pointer.
    args.push_back(nullptr);
    // What this program wrote so far comes before what the helper writes.
    std::cout.flush();
    std::cerr.flush();
    pid_t pid = 0;
    if (const int failed = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, args.data(), environ)) {
        std::cerr << "error: " << program << ": cannot be started (" << std::strerror(failed) << ")\n";
        return exitStatus::error;
    }
    int status = 0;
    // waitpid is retried when a signal interrupts it; any other error gives up on the child.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            std::cerr << "error: " << program << ": lost (" << std::strerror(errno) << ")\n";
            return exitStatus::error;
        }
    }
    // On a normal exit the helper's own status is passed through, success included.
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    std::cerr << "error: " << program << ": stopped by signal " << WTERMSIG(status) << " ("
              << ::strsignal(WTERMSIG(status)) << "); no PDF was written\n";
    return exitStatus::error;
}

} // namespace wavelog::cli
