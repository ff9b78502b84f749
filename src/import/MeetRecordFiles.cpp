/*
 * Loads the fixed-length record files that sit beside a meet description and serves their
 * athletes, entries, splits and relay line-ups by 1-based record number. openRecordFiles resets
 * everything and derives the shared prefix. It falls back to or copies the older family, then
 * reads every file whole, keeping the entry, split and line-up bytes. It decodes athletes last,
 * and each athlete's entry chain is decoded into m_entries as it is walked. Splits and line-ups
 * are decoded on request from the kept bytes. Damage is stepped over, noted in m_problems and
 * counted in m_damaged.
 */
#include "import/MeetRecordFiles.h"

#include "settings/file.h"
#include "text/Cp1252.h"
#include "text/TextCase.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace wavelog::import {
namespace {

namespace fs = std::filesystem;

// Low byte first; bytes FE FF give 0xFFFE, which the signed cast turns into -2.
std::int16_t int16At(std::string_view bytes, std::size_t offset) {
    const auto lo = static_cast<unsigned char>(bytes[offset]);
    const auto hi = static_cast<unsigned char>(bytes[offset + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

// Bytes are gathered from offset+3 down to offset, so the first byte lands lowest; memcpy then
// reinterprets the bits as a float.
float floatAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::uint8_t byteAt(std::string_view bytes, std::size_t offset) {
    return static_cast<unsigned char>(bytes[offset]);
}

std::string textAt(std::string_view bytes, std::size_t offset, std::size_t width) {
    return text::cp1252ToUtf8(bytes.substr(offset, width));
}

// Strips trailing blanks and NUL padding alike.
std::string trimEnd(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.remove_suffix(1);
    return std::string(text);
}

// Meet folders copied from Windows often hold the record files in capitals (SPRISWMR.RC5): a
// name that does not exist as written is looked for without regard to letter case.
std::string resolve(const std::string& path) {
    // The error_code form turns a failed check into "not found" instead of a throw.
    std::error_code ec;
    if (fs::exists(path, ec))
        return path;
    const settings::file parts(path);
    // An empty folder part searches the current directory and returns the bare matched name.
    const fs::path folder = parts.pathName().empty() ? fs::path(".") : fs::path(parts.pathName());
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (text::equalsNoCase(it->path().filename().string(), parts.getName()))
            return (fs::path(parts.pathName()) / it->path().filename()).string();
    return path;
}

// The whole file; empty when it does not exist. Throws when it exists and cannot be read.
std::string readAll(const std::string& path) {
    // A missing file reads as empty, which every caller treats as zero records.
    if (!MeetRecordFiles::fileExists(path))
        return {};
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        throw RecordFileError(path + ": the record file cannot be opened");
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // bad() marks a failed read, as opposed to the normal end of the stream.
    if (in.bad())
        throw RecordFileError(path + ": the record file cannot be read");
    return bytes;
}

// Offsets are within one entry record; bytes not named here are not read.
EntryRecord decodeEntry(std::string_view r) {
    EntryRecord e;
    e.eventPosition = int16At(r, 0);
    e.prelimTime = floatAt(r, 6);
    e.finalsTime = floatAt(r, 14);
    e.lineUp = int16At(r, 30);
    e.firstSplit = int16At(r, 32);
    e.prelimFlagA = byteAt(r, 34);
    e.finalsFlagA = byteAt(r, 35);
    e.attached = byteAt(r, 38);
    e.prelimFlagB = byteAt(r, 45);
    e.finalsFlagB = byteAt(r, 46);
    e.nextEntry = int16At(r, 49);
    return e;
}

std::string recordName(const std::string& file, long number) {
    return file + " record " + std::to_string(number);
}

} // namespace

std::string MeetRecordFiles::prefix(const std::string& meetFile) {
    const settings::file parts(meetFile);
    // The blanks are trimmed after the cut: root "ABC DEF" gives "ABC " and then "ABC".
    return parts.pathName() + trimEnd(text::leftChars(parts.rootName(), 4));
}

bool MeetRecordFiles::fileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

void MeetRecordFiles::openRecordFiles(const std::string& meetFile) {
    *this = MeetRecordFiles{};
    const std::string base = prefix(meetFile);
    const std::string athletesName = resolve(base + "swmr.rc5");
    std::string splitsName = resolve(base + "splt.rc5");
    std::string athletesSource = athletesName;
    const std::string olderAthletes = resolve(base + "swmr.rc4");
    // The older family is used only when no .rc5 athletes file exists; copies go to the exact
    // lower-case .rc5 names.
    if (!fileExists(athletesName) && fileExists(olderAthletes)) {
        const std::string olderSplits = resolve(base + "splt.rc4");
        std::error_code ec;
        fs::copy_file(olderAthletes, base + "swmr.rc5", fs::copy_options::overwrite_existing, ec);
        if (!ec && fileExists(olderSplits))
            fs::copy_file(olderSplits, base + "splt.rc5", fs::copy_options::overwrite_existing, ec);
        // A failure of either copy sends both reads back to the .rc4 files.
        if (ec) {
            // A read-only meet folder: the older files serve as they are, their layout being the same.
            m_problems.push_back(base + "swmr.rc4: cannot copy to the .rc5 names (" + ec.message() +
                                 "); the .rc4 files are read in place");
            athletesSource = olderAthletes;
            splitsName = olderSplits;
        } else {
            m_copied = true;
            athletesSource = base + "swmr.rc5";
            // The split name switches only when older splits existed and were copied; otherwise
            // the resolved .rc5 name stays.
            splitsName = fileExists(olderSplits) ? base + "splt.rc5" : splitsName;
        }
    }
    const std::string entriesName = resolve(base + "entr.rc5");
    const std::string athletes = readAll(athletesSource);
    const std::string extensions = readAll(resolve(base + "extn.rc5"));
    m_entryBytes = readAll(entriesName);
    m_splitBytes = readAll(splitsName);
    m_lineUpBytes = readAll(resolve(base + "rela.rc5"));
    m_entriesName = entriesName;
    m_missingEntries = !fileExists(entriesName);
    // A missing athletes file is reported in place of a missing entries file, not with it.
    if (!fileExists(athletesSource))
        m_problems.push_back(base + "swmr.rc5: no athletes file beside the meet file");
    else if (m_missingEntries)
        m_problems.push_back(entriesName + ": no entries file; the athletes have no results");

    // Whole records only: 110 bytes make 2 records, and the 8 left over are reported as cut short
    // inside record 3.
    m_entryRecords = static_cast<int>(m_entryBytes.size() / rc5::entryLength);
    if (m_entryBytes.size() % rc5::entryLength != 0)
        damage(entriesName + ": cut short inside record " + std::to_string(m_entryRecords + 1));
    const std::size_t eMax = m_entryBytes.size() / rc5::entryLength + 50;
    // Slot 0 stays unused, so record numbers index directly.
    m_entries.assign(eMax + 1, std::nullopt);
    m_entryStamp.assign(eMax + 1, 0);
    // Sized records+1 for the same 1-based indexing.
    m_splitStamp.assign(m_splitBytes.size() / rc5::splitLength + 1, 0);
    // Athletes come last because their entry chains need the entry bytes, table and stamps set up
    // above.
    loadAthletes(athletesSource, athletes, extensions);
}

void MeetRecordFiles::loadAthletes(const std::string& name, const std::string& bytes, const std::string& extensions) {
    // Counted and checked for a cut-short tail the same way as the entries.
    const std::size_t count = bytes.size() / rc5::athleteLength;
    if (bytes.size() % rc5::athleteLength != 0)
        damage(name + ": cut short inside record " + std::to_string(count + 1));
    m_athletes.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view r = std::string_view(bytes).substr(i * rc5::athleteLength, rc5::athleteLength);
        AthleteRecord a;
        a.firstName = textAt(r, 0, 20);
        a.lastName = textAt(r, 20, 30);
        a.sex = textAt(r, 54, 2);
        a.birthDate = floatAt(r, 56);
        a.initials = textAt(r, 60, 4);
        a.clubCode = textAt(r, 64, 6);
        a.lsc = textAt(r, 70, 4);
        a.firstEntry = int16At(r, 74);
        // An extension file shorter than the athletes file leaves the later athletes without an ID.
        if ((i + 1) * rc5::extensionLength <= extensions.size())
            a.ussId = textAt(extensions, i * rc5::extensionLength + 20, 14);
        // The 1-based athlete number doubles as this chain's stamp.
        loadEntryChain(a, static_cast<int>(i + 1), name);
        m_athletes.push_back(std::move(a));
    }
}

void MeetRecordFiles::loadEntryChain(AthleteRecord& athlete, int athleteNumber, const std::string& athletesName) {
    const std::string& entriesName = m_entriesName;
    int number = athlete.firstEntry;
    while (number > 0) {
        const auto at = static_cast<std::size_t>(number);
        // The table has spare slots past the records, so the record count is what stops a link
        // beyond the real bytes.
        if (at >= m_entries.size() || number > m_entryRecords) {
            damage(recordName(athletesName, athleteNumber) + ": entry link " + std::to_string(number) +
                   " points past the end of " + entriesName);
            return;
        }
        // A chain that comes back to an entry it passed would never end: it ends at the repeat.
        if (m_entryStamp[at] == athleteNumber) {
            damage(recordName(athletesName, athleteNumber) + ": the entry chain loops back to record " +
                   std::to_string(number));
            return;
        }
        m_entryStamp[at] = athleteNumber;
        const EntryRecord& entry = m_entries[at].emplace(
            decodeEntry(std::string_view(m_entryBytes).substr((at - 1) * rc5::entryLength, rc5::entryLength)));
        athlete.entries.push_back(number);
        // A link of 0 or less ends the chain.
        number = entry.nextEntry;
    }
}

void MeetRecordFiles::damage(std::string problem) {
    // Only damage goes through here; messages about missing files are pushed directly and are not
    // counted.
    m_problems.push_back(std::move(problem));
    ++m_damaged;
}

std::string MeetRecordFiles::athleteName(int number) const {
    // Checked here because athlete() would throw outside the range.
    if (number < 1 || number > numAthletes())
        return {};
    const AthleteRecord& a = athlete(number);
    return trimEnd(a.firstName) + " " + trimEnd(a.lastName);
}

const EntryRecord* MeetRecordFiles::entry(int number) const {
    // An empty slot means no athlete's chain reached that record.
    if (number < 1 || static_cast<std::size_t>(number) >= m_entries.size() ||
        !m_entries[static_cast<std::size_t>(number)])
        return nullptr;
    return &*m_entries[static_cast<std::size_t>(number)];
}

SplitChain MeetRecordFiles::splits(const EntryRecord& entry, int swimKind) const {
    SplitChain list;
    const auto records = static_cast<long>(m_splitBytes.size() / rc5::splitLength);
    // Each call takes a new walk number, so stamps from earlier calls never need clearing; this is
    // why the stamps are mutable.
    ++m_splitWalk;
    long number = entry.firstSplit;
    while (number > 0) {
        // The range test runs first, so a link past the file never indexes the stamp table.
        if (number > records || m_splitStamp[static_cast<std::size_t>(number)] == m_splitWalk) {
            list.damaged = true;
            break;
        }
        m_splitStamp[static_cast<std::size_t>(number)] = m_splitWalk;
        const std::string_view r =
            std::string_view(m_splitBytes)
                .substr(static_cast<std::size_t>(number - 1) * rc5::splitLength, rc5::splitLength);
        // A split record holds the time at 0, the swim kind at 4 and the next link at 6; other
        // kinds are walked through but not kept.
        if (int16At(r, 4) == swimKind) {
            if (list.times.size() < rc5::maxSplits)
                list.times.push_back(floatAt(r, 0));
            else
                list.cut = true;
        }
        // The link is followed even after the cap is reached, so loops and bad links are still
        // detected.
        number = int16At(r, 6);
    }
    return list;
}

std::optional<LineUp> MeetRecordFiles::lineUp(int number) const {
    // Record 3 needs 30 bytes; a file of 29 gives nullopt.
    if (number <= 0 || static_cast<std::size_t>(number) * rc5::lineUpLength > m_lineUpBytes.size())
        return std::nullopt;
    const std::string_view r = std::string_view(m_lineUpBytes)
                                   .substr(static_cast<std::size_t>(number - 1) * rc5::lineUpLength, rc5::lineUpLength);
    // The first two bytes of the record are not read.
    return LineUp{int16At(r, 2), int16At(r, 4), int16At(r, 6), int16At(r, 8)};
}

} // namespace wavelog::import
