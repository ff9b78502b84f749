// The fixed-length record files the meet-manager program keeps beside a meet description file:
// athletes (swmr), their extensions (extn), entries (entr), splits (splt) and relay line-ups
// (rela), in the newer ".rc5" family or the older ".rc4" one.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wavelog::import {

// Byte layout of the records. Numbers are little-endian: 16-bit signed integers and 32-bit floats.
namespace rc5 {
constexpr std::size_t athleteLength = 76;
constexpr std::size_t extensionLength = 34;
constexpr std::size_t entryLength = 51;
constexpr std::size_t splitLength = 8;
constexpr std::size_t lineUpLength = 10;
// A swim's split chain holds at most this many times of one swim kind; the rest are passed over.
constexpr std::size_t maxSplits = 70;
} // namespace rc5

// A record file that exists but cannot be read, or a copy of the older family that failed halfway.
class RecordFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One athlete (or relay team) with the USS ID of its extension record. Texts are the fixed-width
// fields as stored, in UTF-8, padding included; callers trim where they need to.
struct AthleteRecord {
    std::string firstName; // 20 characters
    std::string lastName;  // 30
    std::string sex;       // 2
    float birthDate = 0;   // packed yymmdd or yyyymmdd
    std::string initials;  // 4
    std::string clubCode;  // 6
    std::string lsc;       // 4
    int firstEntry = 0;
    std::string ussId; // 14, empty when the extension file has no record for the athlete
    // The athlete's entry chain as record numbers, in chain order, without repeats.
    std::vector<int> entries;
};

struct EntryRecord {
    int eventPosition = 0; // 1-based place in the meet description's event list
    float prelimTime = 0;  // packed swim time, 0 for none
    float finalsTime = 0;
    int lineUp = 0;     // record in rela, 0 or less for none
    int firstSplit = 0; // record in splt, 0 or less for none
    std::uint8_t prelimFlagA = 0, finalsFlagA = 0, attached = 0, prelimFlagB = 0, finalsFlagB = 0;
    int nextEntry = 0;

    // A time counts when it is not 0 and neither of its two flags marks it as not to be used.
    bool prelimValid() const { return prelimTime != 0 && prelimFlagA == 0 && prelimFlagB == 0; }
    bool finalsValid() const { return finalsTime != 0 && finalsFlagA == 0 && finalsFlagB == 0; }
    bool isAttached() const { return attached == 1; }
};

// Athlete record numbers of the four legs; 0 for a leg without an athlete.
using LineUp = std::array<int, 4>;

// The split times of one swim and whether its chain was damaged (looped or pointed past the file).
struct SplitChain {
    std::vector<float> times;
    bool damaged = false;
    // More than rc5::maxSplits times of the swim kind: the rest were passed over.
    bool cut = false;
};

class MeetRecordFiles {
public:
    // The folder and root name of a meet description file give the record files' common prefix:
    // the folder (with its separator) and the first four characters of the root name, trailing
    // blanks removed. "C:\MEETS\SPRING01.mt4" gives "C:\MEETS\SPRI".
    static std::string prefix(const std::string& meetFile);

    // True when a regular file of that name exists.
    static bool fileExists(const std::string& path);

    // Chooses the family, copies the older family's athlete and split files to the newer names
    // when only the older one is there, and loads athletes, extensions and entries; everything
    // loaded before is dropped. Missing files read as empty. Damaged chains and records are
    // stepped over and noted in problems(). Throws RecordFileError when a file exists but cannot
    // be read; nothing is loaded then.
    void openRecordFiles(const std::string& meetFile);

    int numAthletes() const { return static_cast<int>(m_athletes.size()); }
    // Athlete number 1..numAthletes().
    const AthleteRecord& athlete(int number) const { return m_athletes.at(static_cast<std::size_t>(number - 1)); }
    // "FIRST LAST" with trailing blanks of both names removed; empty beyond the loaded athletes.
    std::string athleteName(int number) const;

    // Number of whole records in the entries file.
    int numEntries() const { return m_entryRecords; }
    // A loaded entry; nullptr for a number that no athlete's chain reached.
    const EntryRecord* entry(int number) const;

    // The entry's split times of one swim kind (2 prelim, 3 finals), cumulative, in chain order,
    // at most rc5::maxSplits.
    SplitChain splits(const EntryRecord& entry, int swimKind) const;

    // The relay line-up of that record number; nullopt for 0 or less or a number past the file.
    std::optional<LineUp> lineUp(int number) const;

    // True when the last openRecordFiles found only the older family and made the copies.
    bool copiedOlderFamily() const { return m_copied; }
    // True when the last openRecordFiles found no entries file: athletes then have no results.
    bool missingEntries() const { return m_missingEntries; }
    // What was stepped over while loading, one sentence each with the file and record.
    const std::vector<std::string>& problems() const { return m_problems; }
    // How many of those are damage (a record cut short, a chain that loops or points past its
    // file), as opposed to files that are missing.
    int damaged() const { return m_damaged; }

private:
    void loadAthletes(const std::string& prefix, const std::string& athletes, const std::string& extensions);
    void damage(std::string problem);
    void loadEntryChain(AthleteRecord& athlete, int athleteNumber, const std::string& entriesName);

    std::vector<AthleteRecord> m_athletes;
    std::vector<std::optional<EntryRecord>> m_entries; // by record number, 0 unused
    std::vector<int> m_entryStamp;                     // athlete whose chain last reached the record
    int m_entryRecords = 0;
    std::string m_entryBytes;
    std::string m_splitBytes;
    std::string m_lineUpBytes;
    std::string m_entriesName;
    mutable std::vector<std::uint32_t> m_splitStamp;
    mutable std::uint32_t m_splitWalk = 0;
    bool m_copied = false;
    bool m_missingEntries = false;
    int m_damaged = 0;
    std::vector<std::string> m_problems;
};

} // namespace wavelog::import
