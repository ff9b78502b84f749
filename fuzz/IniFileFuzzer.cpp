// Fuzzes the ini reader and writer as a round trip. From the input come a section, a key and a
// value to write, a second section and key to watch, and the file's bytes. A write that succeeds
// must read back as the value (trimmed and cut as reading cuts it) and leave the watched key as
// it was; a write that fails must leave the file byte for byte as it was.
#include "FuzzFolder.h"
#include "settings/IniFile.h"

#include <cstdlib>
#include <fstream>
#include <fuzzer/FuzzedDataProvider.h>
#include <iterator>
#include <string>

namespace {

using wavelog::settings::IniFile;

void expect(bool holds) {
    if (!holds)
        std::abort();
}

constexpr std::string_view blanks = " \t\r\v\f";

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool sameName(std::string_view a, std::string_view b) {
    a = trim(a);
    b = trim(b);
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(40);
    const std::string key = input.ConsumeRandomLengthString(40);
    const std::string value = input.ConsumeRandomLengthString(120);
    const std::string watchedSection = input.ConsumeRandomLengthString(40);
    const std::string watchedKey = input.ConsumeRandomLengthString(40);
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    const auto path = wavelog::fuzz::writeInput("settings.ini", bytes);
    const IniFile ini(path);
    // A default that no file can give back, so that "missing" and "present" are told apart.
    const std::string missing(1, '\x01');
    const std::string watchedBefore = ini.read(watchedSection, watchedKey, missing);
    expect(watchedBefore.size() <= IniFile::maxValueLength);
    expect(watchedBefore.find('\0') == std::string::npos);

    if (!ini.write(section, key, value)) {
        expect(contents(path) == bytes);
        return 0;
    }
    std::string expected(trim(value.substr(0, value.find('\0'))));
    expected = expected.substr(0, IniFile::maxValueLength);
    expected = expected.substr(0, expected.find('\0'));
    expect(ini.read(section, key, missing) == expected);
    if (!(sameName(section, watchedSection) && sameName(key, watchedKey)))
        expect(ini.read(watchedSection, watchedKey, missing) == watchedBefore);
    return 0;
}
