// Small helpers the test executables share: temporary folders and whole-file reads and writes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wavelog::test {

// A fresh folder under the system's temporary folder, removed with everything in it on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// The bytes of a file, exactly as stored; throws std::runtime_error when it cannot be read.
std::string readFile(const std::filesystem::path& file);

// Writes the bytes as given (no line-end translation), replacing the file.
void writeFile(const std::filesystem::path& file, const std::string& bytes);

// The folder of the project's own fixtures (tests/data).
std::filesystem::path testDataDir();

// The folder of the shared real input files; it may be absent.
std::filesystem::path sharedDataDir();

// What one run of the command-line tool gave.
struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the built wavelog-cli with the arguments in the given working folder, standard input
// empty (not a terminal), and collects its exit status and output.
CliResult runCli(const std::vector<std::string>& args, const std::filesystem::path& workDir);

// The same for another copy of the tool (one placed in a folder of the test's own, for example).
CliResult runProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::filesystem::path& workDir);

} // namespace wavelog::test
