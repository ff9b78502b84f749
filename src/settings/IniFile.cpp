// Ini files are read whole and written whole: they hold a few dozen lines at most, and rewriting
// the complete file is what lets a write keep every other line byte for byte.
#include "settings/IniFile.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace wavelog::settings {

namespace fs = std::filesystem;

namespace {

// The blanks that surround names and values; the private-profile functions skip all of these.
constexpr std::string_view blanks = " \t\r\v\f";
constexpr std::string_view newFileLineEnd = "\r\n";

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    }
    return true;
}

// The private-profile functions hand values out through a fixed buffer and as C strings.
std::string asReadBack(std::string_view value) {
    value = value.substr(0, IniFile::maxValueLength);
    return std::string(value.substr(0, value.find('\0')));
}

// Offsets of one line in the file's text: [begin, end) is its text, [end, next) its line end.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
};

// Lines end at LF; a CR before the LF belongs to the line end, so CR LF and LF files read alike.
std::vector<Line> splitLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const auto lf = text.find('\n', begin);
        Line line;
        line.begin = begin;
        if (lf == std::string_view::npos) {
            line.end = line.next = text.size();
        } else {
            line.next = lf + 1;
            line.end = (lf > begin && text[lf - 1] == '\r') ? lf - 1 : lf;
        }
        lines.push_back(line);
        begin = line.next;
    }
    return lines;
}

// The name of a section header "[name]", or nothing when the line is not one.
std::optional<std::string_view> sectionName(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const auto close = line.rfind(']');
    if (close == std::string_view::npos || close == 0)
        return std::nullopt;
    return trim(line.substr(1, close - 1));
}

// A key line: the key's name and where its value lies within the line.
struct KeyLine {
    std::string_view name;
    std::size_t valueBegin = 0; // first byte after '=' and the blanks that follow it
};

// Lines that begin with ';' are comments even when they hold '='; lines without '=' hold no key.
std::optional<KeyLine> keyLine(std::string_view line) {
    const auto content = trim(line);
    if (content.empty() || content.front() == ';')
        return std::nullopt;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    KeyLine key;
    key.name = trim(line.substr(0, equals));
    const auto valueStart = line.find_first_not_of(" \t", equals + 1);
    key.valueBegin = valueStart == std::string_view::npos ? line.size() : valueStart;
    return key;
}

// Where a section and a key lie in the file. Only the first section of the name counts, and in
// it only the first key of the name, as with the private-profile functions.
struct Location {
    std::optional<std::size_t> header; // line index of the section header
    std::size_t lastFilled = 0;        // last non-blank line of the section (the header at least)
    std::optional<std::size_t> key;    // line index of the key
    std::optional<KeyLine> keyParts;
};

Location locate(std::string_view text, const std::vector<Line>& lines, std::string_view section, std::string_view key) {
    Location found;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto line = text.substr(lines[i].begin, lines[i].end - lines[i].begin);
        if (const auto name = sectionName(line)) {
            if (found.header)
                break;
            if (equalsIgnoringCase(*name, section)) {
                found.header = i;
                found.lastFilled = i;
            }
            continue;
        }
        if (!found.header)
            continue;
        if (!trim(line).empty())
            found.lastFilled = i;
        if (found.key)
            continue;
        if (const auto parts = keyLine(line); parts && equalsIgnoringCase(parts->name, key)) {
            found.key = i;
            found.keyParts = parts;
        }
    }
    return found;
}

// The file's text; nothing when it does not exist or cannot be read.
std::optional<std::string> readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return std::move(bytes).str();
}

// New lines follow the file's own first line end, so a CR LF file stays CR LF throughout.
std::string_view lineEndOf(std::string_view text) {
    const auto lf = text.find('\n');
    if (lf == std::string_view::npos)
        return newFileLineEnd;
    return (lf > 0 && text[lf - 1] == '\r') ? std::string_view("\r\n") : std::string_view("\n");
}

bool writeAllTo(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes the bytes to a new file beside target and renames it over target, so that readers see
// either the old file or the complete new one. A read-only target is refused, as it would be
// where the folder entry is not the only thing that protects it.
bool replaceFile(fs::path target, std::string_view bytes) {
    std::error_code ec;
    if (fs::is_symlink(target, ec)) {
        target = fs::canonical(target, ec);
        if (ec)
            return false;
    }
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return false;

    static std::atomic<unsigned> counter{0};
    const auto temporary = target.parent_path() / ("." + target.filename().string() + ".tmp" +
                                                   std::to_string(::getpid()) + "-" + std::to_string(counter++));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    bool ok = writeAllTo(fd, bytes);
    if (ok && exists)
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

bool hasLineBreakOrNul(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

// Names that would not read back as the same section or key are refused rather than written.
bool storableSection(std::string_view name) {
    return !name.empty() && !hasLineBreakOrNul(name) && name.find(']') == name.npos;
}

bool storableKey(std::string_view name) {
    return !name.empty() && !hasLineBreakOrNul(name) && name.find('=') == name.npos && name.front() != ';' &&
           name.front() != '[';
}

} // namespace

IniFile::IniFile(fs::path file) : m_path(std::move(file)) {}

std::string IniFile::read(std::string_view section, std::string_view key, std::string_view defaultValue) const {
    const auto text = readAll(m_path);
    if (!text)
        return asReadBack(defaultValue);
    const auto lines = splitLines(*text);
    const auto found = locate(*text, lines, trim(section), trim(key));
    if (!found.key)
        return asReadBack(defaultValue);
    const auto& line = lines[*found.key];
    const auto value =
        std::string_view(*text).substr(line.begin, line.end - line.begin).substr(found.keyParts->valueBegin);
    return asReadBack(trim(value));
}

bool IniFile::write(std::string_view section, std::string_view key, std::string_view value) const {
    section = trim(section);
    key = trim(key);
    value = value.substr(0, value.find('\0'));
    if (!storableSection(section) || !storableKey(key) || hasLineBreakOrNul(value))
        return false;

    std::string text;
    std::error_code ec;
    if (fs::exists(m_path, ec)) {
        // An existing file that cannot be read must not be replaced by one holding only this key.
        auto old = readAll(m_path);
        if (!old)
            return false;
        text = std::move(*old);
    } else if (ec) {
        return false;
    }

    const auto lines = splitLines(text);
    const auto found = locate(text, lines, section, key);
    const std::string lineEnd(lineEndOf(text));
    const std::string entry = std::string(key) + "=" + std::string(value);

    if (found.key) {
        const auto& line = lines[*found.key];
        const auto valueAt = line.begin + found.keyParts->valueBegin;
        text.replace(valueAt, line.end - valueAt, value);
    } else if (found.header) {
        const auto& after = lines[found.lastFilled];
        std::string insert = entry + lineEnd;
        if (after.next == after.end) // the last line of the file, without a line end
            insert = lineEnd + insert;
        text.insert(after.next, insert);
    } else {
        if (!text.empty() && text.back() != '\n')
            text += lineEnd;
        text += "[" + std::string(section) + "]" + lineEnd + entry + lineEnd;
    }
    return replaceFile(m_path, text);
}

} // namespace wavelog::settings
