// Writes meet folders for the tests: a meet description file and the record files beside it, built
// record by record with the chains linked as the meet program links them. Raw record bytes are
// available too, for damaging them on purpose.
#pragma once

#include "support/TestSupport.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace wavelog::test {

// Writes the low 16 bits little-endian, low byte first; the int16 cast wraps negatives to two's
// complement, so -1 gives ff ff and 300 gives 2c 01. The caller must leave room for offset + 1.
inline void putInt16(std::string& bytes, std::size_t offset, int value) {
    const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    bytes[offset] = static_cast<char>(v & 0xff);
    bytes[offset + 1] = static_cast<char>(v >> 8);
}

// Copies the float's IEEE bits with memcpy and stores them low byte first, so the record bytes are
// the same on any host byte order.
inline void putFloat(std::string& bytes, std::size_t offset, float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (std::size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((bits >> (8 * i)) & 0xff);
}

// Fills exactly width bytes: shorter text is padded with spaces and longer text is cut, so "ABC"
// in width 6 becomes "ABC   ".
inline void putText(std::string& bytes, std::size_t offset, std::size_t width, const std::string& text) {
    for (std::size_t i = 0; i < width; ++i)
        bytes[offset + i] = i < text.size() ? text[i] : ' ';
}

struct TestAthlete {
    std::string first = {};
    std::string last = {};
    std::string sex = "F";
    float birth = 19900512;
    std::string initials = {};
    std::string club = "ABC";
    std::string lsc = {};
    std::string ussId = {};
    int firstEntry = 0; // set by MeetFolder::addEntry
};

struct TestEntry {
    int event = 1;
    float prelim = 0;
    float finals = 0;
    int lineUp = 0;
    std::uint8_t prelimA = 0, finalsA = 0, attached = 1, prelimB = 0, finalsB = 0;
    int firstSplit = 0; // set by MeetFolder::addEntry
    int next = 0;       // set by MeetFolder::addEntry
};

// Builds one 76-byte athlete record at fixed offsets; bytes 50 to 53 are never written and stay
// zero. The entry chain starts at the 16-bit number in the last two bytes.
inline std::string athleteRecord(const TestAthlete& a) {
    std::string r(76, '\0');
    putText(r, 0, 20, a.first);
    putText(r, 20, 30, a.last);
    putText(r, 54, 2, a.sex);
    putFloat(r, 56, a.birth);
    putText(r, 60, 4, a.initials);
    putText(r, 64, 6, a.club);
    putText(r, 70, 4, a.lsc);
    putInt16(r, 74, a.firstEntry);
    return r;
}

// Builds one 34-byte extension record: the first 20 bytes stay spaces and the id fills the last
// 14.
inline std::string extensionRecord(const std::string& ussId) {
    std::string r(34, ' ');
    putText(r, 20, 14, ussId);
    return r;
}

// Builds one 51-byte entry record at fixed offsets; every byte not named here stays zero. The
// chain link to the athlete's next entry takes the last two bytes, and 0 ends the chain.
inline std::string entryRecord(const TestEntry& e) {
    std::string r(51, '\0');
    putInt16(r, 0, e.event);
    putFloat(r, 6, e.prelim);
    putFloat(r, 14, e.finals);
    putInt16(r, 30, e.lineUp);
    putInt16(r, 32, e.firstSplit);
    r[34] = static_cast<char>(e.prelimA);
    r[35] = static_cast<char>(e.finalsA);
    r[38] = static_cast<char>(e.attached);
    r[45] = static_cast<char>(e.prelimB);
    r[46] = static_cast<char>(e.finalsB);
    putInt16(r, 49, e.next);
    return r;
}

// Builds one 8-byte split record holding a time, a kind and the number of the next split in the
// chain, where 0 ends it.
inline std::string splitRecord(float time, int kind, int next) {
    std::string r(8, '\0');
    putFloat(r, 0, time);
    putInt16(r, 4, kind);
    putInt16(r, 6, next);
    return r;
}

// Builds one 10-byte line-up record; bytes 0 and 1 stay zero and the four legs follow as 16-bit
// values.
inline std::string lineUpRecord(int leg1, int leg2, int leg3, int leg4) {
    std::string r(10, '\0');
    putInt16(r, 2, leg1);
    putInt16(r, 4, leg2);
    putInt16(r, 6, leg3);
    putInt16(r, 8, leg4);
    return r;
}

// One event line set of a ".mt4" file.
struct TestEvent {
    int number;
    std::string sex;
    int minage, maxage, distance;
    std::string stroke;
};

// A meet folder in the making. Athletes, entries, splits and line-ups are numbered from 1 in the
// order they are added; entries and splits are chained in that order per athlete and per entry.
class MeetFolder {
public:
    // Grows m_lastEntry in step with m_athletes, with 0 meaning the athlete has no entry yet. It
    // returns the 1-based number that addEntry and athlete() take.
    int addAthlete(TestAthlete athlete) {
        m_athletes.push_back(std::move(athlete));
        m_lastEntry.push_back(0);
        return static_cast<int>(m_athletes.size());
    }

    // Appends the entry to the athlete's chain, with its splits as (time, swim kind) in chain order.
    int addEntry(int athlete, TestEntry entry, const std::vector<std::pair<float, int>>& splitTimes = {}) {
        // The splits are stored before the entry so that firstSplit is set on the local copy
        // before it is pushed. Each later split patches its predecessor's next, and the last one
        // keeps next 0. With three splits already stored, two new ones become 4 and 5, giving
        // firstSplit 4 and split 4's next 5.
        int previousSplit = 0;
        for (const auto& [time, kind] : splitTimes) {
            m_splits.push_back({time, kind, 0});
            const int number = static_cast<int>(m_splits.size());
            if (previousSplit == 0)
                entry.firstSplit = number;
            else
                m_splits[static_cast<std::size_t>(previousSplit - 1)].next = number;
            previousSplit = number;
        }
        m_entries.push_back(entry);
        const int number = static_cast<int>(m_entries.size());
        // athlete must be between 1 and the number added. The reference updates that athlete's
        // tail, so the previous tail entry's next, or the athlete's firstEntry, points at the new
        // entry.
        int& last = m_lastEntry[static_cast<std::size_t>(athlete - 1)];
        if (last == 0)
            m_athletes[static_cast<std::size_t>(athlete - 1)].firstEntry = number;
        else
            m_entries[static_cast<std::size_t>(last - 1)].next = number;
        last = number;
        return number;
    }

    int addLineUp(int leg1, int leg2, int leg3, int leg4) {
        m_lineUps.push_back(lineUpRecord(leg1, leg2, leg3, leg4));
        return static_cast<int>(m_lineUps.size());
    }

    void addEvent(TestEvent event) { m_events.push_back(std::move(event)); }

    // These return references into the vectors, so a later add call may invalidate them. Use them
    // to change fields such as chain links after the folder is built.
    TestAthlete& athlete(int number) { return m_athletes[static_cast<std::size_t>(number - 1)]; }
    TestEntry& entry(int number) { return m_entries[static_cast<std::size_t>(number - 1)]; }

    // Concatenates the records in numbering order, so athlete k starts at byte (k - 1) * 76.
    std::string athleteBytes() const {
        std::string bytes;
        for (const auto& a : m_athletes)
            bytes += athleteRecord(a);
        return bytes;
    }
    // Writes one extension record per athlete in the same order, so extension k belongs to athlete
    // k.
    std::string extensionBytes() const {
        std::string bytes;
        for (const auto& a : m_athletes)
            bytes += extensionRecord(a.ussId);
        return bytes;
    }
    std::string entryBytes() const {
        std::string bytes;
        for (const auto& e : m_entries)
            bytes += entryRecord(e);
        return bytes;
    }
    std::string splitBytes() const {
        std::string bytes;
        for (const auto& s : m_splits)
            bytes += splitRecord(s.time, s.kind, s.next);
        return bytes;
    }
    std::string lineUpBytes() const {
        std::string bytes;
        for (const auto& l : m_lineUps)
            bytes += l;
        return bytes;
    }

    // Writes CRLF-separated header lines with the event count, then a fixed block of lines for
    // each event in the order added.
    std::string mt4Text(const std::string& name = "Spring Invitational", const std::string& date = "20010512",
                        const std::string& course = "YDS") const {
        std::string text = "Kelp 4.0\r\n" + name + "\r\nValley Pool\r\n" + date + "\r\n" + course +
                           "\r\nSessions: 1\r\n" + "Saturday\r\n" + std::to_string(m_events.size()) + " F\r\n";
        for (const auto& e : m_events)
            text += std::to_string(e.number) + "\r\n" + e.sex + "\r\n" + std::to_string(e.minage) + "\r\n" +
                    std::to_string(e.maxage) + "\r\n" + std::to_string(e.distance) + "\r\n" + e.stroke +
                    "\r\n0\r\n0\r\n1\r\n\r\n";
        return text;
    }

    // Writes the meet file (named meetFileName, ".mt4" text) and the five .rc5 files beside it.
    // Returns the meet file's path.
    std::string write(const std::filesystem::path& folder, const std::string& meetFileName = "SPRING.mt4") const {
        // Cuts the name at its first dot, or keeps all of it if there is none, and keeps up to
        // four characters as the record file prefix. For example, "SPRING.mt4" gives files such as
        // "SPRIswmr.rc5" in the same folder.
        const std::string root = meetFileName.substr(0, meetFileName.find('.'));
        const std::string prefix = (folder / root.substr(0, 4)).string();
        // This calls mt4Text with its default name, date and course.
        writeFile(folder / meetFileName, mt4Text());
        writeFile(prefix + "swmr.rc5", athleteBytes());
        writeFile(prefix + "extn.rc5", extensionBytes());
        writeFile(prefix + "entr.rc5", entryBytes());
        writeFile(prefix + "splt.rc5", splitBytes());
        writeFile(prefix + "rela.rc5", lineUpBytes());
        return (folder / meetFileName).string();
    }

private:
    // Splits stay as fields rather than bytes until splitBytes, so a later addEntry can still
    // patch next.
    struct Split {
        float time;
        int kind;
        int next;
    };
    std::vector<TestAthlete> m_athletes;
    std::vector<int> m_lastEntry;
    std::vector<TestEntry> m_entries;
    std::vector<Split> m_splits;
    // Line-ups are stored as finished bytes, because nothing chains them afterwards.
    std::vector<std::string> m_lineUps;
    std::vector<TestEvent> m_events;
};

} // namespace wavelog::test
