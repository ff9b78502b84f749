/*
 * Implements the shared test helpers on POSIX: a self-removing scratch folder, byte-exact file
 * reads and writes, and runs of a program through the shell. runProgram sends the program's output
 * into files inside a TempDir and reads them back with readFile before that folder is removed.
 */
#include "support/TestSupport.h"

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace wavelog::test {

TempDir::TempDir() {
    // The name is built from the process id, a counter shared by every TempDir in the process and
    // a random number. create_directory returns false when the name is taken, so up to 100 names
    // are tried before throwing.
    static std::atomic<int> counter{0};
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("wavelog-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                                 std::to_string(rd() % 100000));
        if (std::filesystem::create_directory(candidate)) {
            m_path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(m_path, ec);
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
    out << bytes;
}

std::filesystem::path testDataDir() {
    return WAVELOG_TEST_DATA;
}

std::filesystem::path sharedDataDir() {
    return WAVELOG_SHARED_DATA;
}

namespace {

std::string shellQuote(const std::string& text) {
    // Each single quote inside closes the quoting, adds an escaped quote and reopens it, so it's
    // becomes 'it'\''s'.
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

} // namespace

CliResult runCli(const std::vector<std::string>& args, const std::filesystem::path& workDir) {
    return runProgram(WAVELOG_CLI_PATH, args, workDir);
}

CliResult runProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::filesystem::path& workDir) {
    TempDir capture;
    std::string command = "cd " + shellQuote(workDir.string()) + " && " + shellQuote(program.string());
    for (const auto& arg : args)
        command += " " + shellQuote(arg);
    command +=
        " </dev/null >" + shellQuote((capture / "out").string()) + " 2>" + shellQuote((capture / "err").string());
    // std::system returns a wait status. A normal exit yields its exit code, and a run ended by a
    // signal yields -1.
    const int raw = std::system(command.c_str());
    CliResult result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = readFile(capture / "out");
    result.err = readFile(capture / "err");
    return result;
}

} // namespace wavelog::test
