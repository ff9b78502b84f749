/*
 * Keeps one temporary folder per process for fuzz inputs. The folder is made with mkdtemp on the
 * first call to fuzzFolder and removed when the function-local static is destroyed at exit.
 * writeInput puts bytes into a named file there, and emptyFuzzFolder clears it between inputs.
 */
#include "FuzzFolder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace wavelog::fuzz {

namespace fs = std::filesystem;

namespace {

fs::path makeFolder() {
    std::string pattern = (fs::temp_directory_path() / "wavelog-fuzz-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer, so pattern then holds the folder's real name.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    return pattern;
}

} // namespace

const fs::path& fuzzFolder() {
    // Held for the whole run; removed by the object's end at exit (libFuzzer returns from main
    // after -runs or -max_total_time).
    static const struct Folder {
        fs::path path = makeFolder();
        ~Folder() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    } folder;
    return folder.path;
}

fs::path writeInput(std::string_view name, std::string_view bytes) {
    const fs::path file = fuzzFolder() / fs::path(std::string(name));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // The stream is checked after close, so a failed flush is reported too.
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
    return file;
}

fs::path writeInput(std::string_view name, const std::uint8_t* data, std::size_t size) {
    return writeInput(name, std::string_view(reinterpret_cast<const char*>(data), size));
}

void emptyFuzzFolder() {
    std::error_code ec;
    // The error_code overloads turn an unreadable folder or a failed removal into silence instead
    // of an exception.
    for (const auto& entry : fs::directory_iterator(fuzzFolder(), ec))
        fs::remove_all(entry.path(), ec);
}

} // namespace wavelog::fuzz
