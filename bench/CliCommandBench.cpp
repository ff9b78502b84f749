// The command-line tool as a script calls it: `wavelog-cli rank` on the report district (2,000,000
// swims, no planner statistics) as a whole process, start-up and library loading included, against
// `wavelog-cli --version`, which starts the tool and does nothing. Both run alternately in one
// benchmark, so the ratio compares figures of the same moment on a shared machine.
#include "BenchDistrict.h"
#include "BenchScale.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace wavelog;

// wavelog-cli beside this program (both are built into the same folder).
fs::path cliProgram() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "wavelog-cli";
}

double childCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Run {
    double wall = 0; // seconds
    double cpu = 0;  // seconds, user and system
    int status = -1;
};

// Runs the program with its output to /dev/null and waits for it.
Run runProcess(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const auto& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    Run run;
    const double cpuBefore = childCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &run.status, 0);
    run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpu = childCpuSeconds() - cpuBefore;
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

struct RankCase {
    const char* name;
    std::vector<std::string> options;
};

const RankCase rankCases[] = {
    {"girls 11-12 100 free", {"--stroke", "Free", "--distance", "100", "--sex", "F", "--ages", "11-12"}},
    {"girls 23 100 free", {"--stroke", "Free", "--distance", "100", "--sex", "F", "--ages", "23"}},
    {"senior 50 free", {"--stroke", "Free", "--distance", "50", "--sex", "F", "--ages", "Senior"}},
};

// The iteration time is the rank command's wall-clock time; the counters give both commands' mean
// wall-clock and CPU times in milliseconds and the ratios rank / --version.
void BM_CliRankAgainstVersion(benchmark::State& state) {
    const auto& c = rankCases[state.range(0)];
    const fs::path database = bench::benchFolder() / "district.mdb";
    bench::district(); // made when missing; the tool opens the file on its own
    const std::string cli = cliProgram().string();
    std::vector<std::string> rank = {cli, "--db", database.string(), "rank"};
    rank.insert(rank.end(), c.options.begin(), c.options.end());
    rank.insert(rank.end(), {"--course", "YDS"});
    const std::vector<std::string> version = {cli, "--version"};
    if (!fs::exists(cli) || runProcess(rank).status != 0 || runProcess(version).status != 0) {
        state.SkipWithError("wavelog-cli is missing or failed");
        return;
    }
    Run rankTotal, versionTotal;
    for (auto _ : state) {
        const Run v = runProcess(version);
        const Run r = runProcess(rank);
        state.SetIterationTime(r.wall);
        rankTotal.wall += r.wall;
        rankTotal.cpu += r.cpu;
        versionTotal.wall += v.wall;
        versionTotal.cpu += v.cpu;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["rank_ms"] = 1000 * rankTotal.wall / n;
    state.counters["rank_cpu_ms"] = 1000 * rankTotal.cpu / n;
    state.counters["version_ms"] = 1000 * versionTotal.wall / n;
    state.counters["version_cpu_ms"] = 1000 * versionTotal.cpu / n;
    state.counters["wall_ratio"] = rankTotal.wall / versionTotal.wall;
    state.counters["cpu_ratio"] = versionTotal.cpu > 0 ? rankTotal.cpu / versionTotal.cpu : 0;
    state.SetLabel(c.name);
}
BENCHMARK(BM_CliRankAgainstVersion)
    ->DenseRange(0, std::size(rankCases) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(bench::smokeRun() ? 0.01 : 2.0);

} // namespace
