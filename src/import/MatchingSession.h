// The matching of imported swimmers that no rule found, as the unmatched-swimmer dialog drives it:
// list candidates for an entry, Assign an entry to a stored swimmer, and Close, which adds the
// entries left as swimmers with status Unmatched. Holds no user interface: a dialog, the command
// line or a test calls these in the order its user chooses.
//
// SDIF mode collects the matched pairs and hands them to the import at Close; meet-file mode hands
// each assignment to the import at once.
#pragma once

#include "db/RecordSet.h"
#include "db/Value.h"
#include "import/UnmatchedEntry.h"
#include "people/Swimmers.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::import {

// One line of the candidate list: "LAST, FIRST CLUB" and the swimmer it stands for.
struct Candidate {
    db::Key swimmerKey = 0;
    std::string line;
};

class MatchingSession {
public:
    // SDIF mode: at Close the matched list goes to setMatched.
    using SetMatched = std::function<void(const std::vector<MatchedPair>& matched)>;
    // Meet-file mode: stores an entry's results under a swimmer; false when the import refused.
    using AddSwEvents = std::function<bool(const MatchedPair& pair)>;

    // The entries carry what the file says of each swimmer (facts), which the swimmers Close adds
    // keep, and the file's own club code.
    static MatchingSession forSdif(db::dBase& db, std::vector<UnmatchedEntry> entries, SetMatched setMatched);
    static MatchingSession forMeetFile(db::dBase& db, std::vector<UnmatchedEntry> entries, AddSwEvents addSwEvents);

    // The file's own club code of the entry when it differs from the club the entry was mapped to;
    // empty otherwise.
    static std::string fileClub(const UnmatchedEntry& entry);

    // The swimmer the import's own look-up now finds for an entry, if any. Close asks it before it
    // adds an entry: a swimmer it has already added for an earlier entry (the same person under a
    // second club code, found by USS ID or birth code) takes the entry's results instead of a second
    // row, just as the import with "add unmatched" finds the swimmer it added a moment before.
    using FindSame = std::function<std::optional<db::Key>(const UnmatchedEntry& entry)>;
    void setFindSame(FindSame findSame) { m_findSame = std::move(findSame); }

    MatchMode mode() const { return m_mode; }
    // Entries still unmatched, in the order handed over.
    const std::vector<UnmatchedEntry>& entries() const { return m_entries; }
    // SDIF mode: the assignments made so far.
    const std::vector<MatchedPair>& matchedList() const { return m_matched; }

    // Candidate lists. Each replaces the list shown.
    const std::vector<Candidate>& candidates() const { return m_candidates; }
    // The stored swimmers of the entry's last name, by first name.
    void click(std::size_t entryIndex);
    // Last names beginning with the text.
    void partial(const std::string& beginning);
    // The swimmers of the entry's club; returns the line to select: the first whose first character
    // is not below the upper-cased first letter of the entry's last name, if any.
    std::optional<std::size_t> showClub(std::size_t entryIndex);

    // The "Change Name" question Assign asks before it stores anything; empty when the swimmer
    // does not exist.
    std::string assignQuestion(std::size_t entryIndex, db::Key swimmerKey);
    // Assign after a Yes: a swimmer without a preferred name gets the entry's first name as one;
    // SDIF mode adds the pair to the matched list, meet-file mode stores the athlete's results.
    // A done entry leaves the list. Returns whether it was done (false for a bad index or key, or
    // when the meet-file import refused).
    bool assign(std::size_t entryIndex, db::Key swimmerKey);

    // The question Close asks when entries are left; Close goes on only after a Yes.
    static std::string closeQuestion();
    // Close: every entry left is added as a swimmer with status Unmatched (an entry whose club code
    // equals its first name is passed over; an entry the look-up of setFindSame ties to a swimmer
    // this Close added goes to that swimmer) and its results are stored under it; SDIF mode then
    // hands the matched list to the import. Returns the number of swimmers added. Runs once.
    long close();
    bool closed() const { return m_closed; }
    // Swimmers Close added, those of them without a birthday, and entries it passed over.
    long added() const { return m_added; }
    long addedWithoutBirthday() const { return m_addedWithoutBirthday; }
    // Whether Close (not Assign) gave the entry its swimmer, a new one or one it added before.
    bool addedAtClose(const UnmatchedEntry& entry) const { return m_closedEntries.count(entry.id) > 0; }
    long passedOver() const { return m_passedOver; }

private:
    MatchingSession(db::dBase& db, MatchMode mode, std::vector<UnmatchedEntry> entries);
    void list(db::RecordSet rows);
    // A swimmer this Close added that the import's look-up takes the entry for; 0 when none.
    db::Key sameAsAdded(const UnmatchedEntry& entry) const;

    db::dBase* m_db;
    MatchMode m_mode;
    std::vector<UnmatchedEntry> m_entries;
    std::vector<MatchedPair> m_matched;
    std::vector<Candidate> m_candidates;
    FindSame m_findSame;
    std::set<db::Key> m_addedKeys;
    std::set<std::size_t> m_closedEntries;
    SetMatched m_setMatched;
    AddSwEvents m_addSwEvents;
    bool m_closed = false;
    long m_added = 0;
    long m_addedWithoutBirthday = 0;
    long m_passedOver = 0;
};

} // namespace wavelog::import
