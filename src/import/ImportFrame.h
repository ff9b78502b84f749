// What every import shares, whatever the format of its file: the duplicate-meet rule, the club
// choice for codes the district does not know, the resolution of the file's club codes, the
// matching of swimmers no rule found, and the summary. A format (ImportFormat) reads its file and
// stores its swims through the frame. Runs inside the caller's transaction (ImportRun).
#pragma once

#include "db/Meets.h"
#include "db/Value.h"
#include "import/AliasTable.h"
#include "import/ImportOptions.h"
#include "import/ImportSummary.h"
#include "import/UnmatchedEntry.h"
#include "people/Clubs.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::import {

class ImportFormat;
class ImportInteraction;
class MatchingSession;
struct FileMeet;

// A club code of the file as the import stores it: the code itself when the Clubs table knows it,
// else the replacement chosen for it. key 0: neither known nor replaced by a known club.
struct ResolvedClub {
    std::string code;
    db::Key key = 0;
};

class ImportFrame {
public:
    // The session, options and interaction must outlive the frame.
    ImportFrame(db::dBase& db, const ImportOptions& options, ImportInteraction& interaction);

    // The whole import of the format's file: the meet found or added (asking on a duplicate), the
    // club choice, the format's record pass, the matching, and what the format stepped over said
    // as warnings. Does not commit. Throws ImportError (naming the file) when the file cannot be
    // read or a record cannot be stored.
    ImportSummary run(ImportFormat& format);

    // For the format's record pass.
    const ImportOptions& options() const { return m_options; }
    ImportInteraction& interaction() { return m_interaction; }
    ImportSummary& summary() { return m_summary; }
    db::Key meetKey() const { return m_meetKey; }
    ResolvedClub resolveClub(const std::string& fileCode);

    // Notes a swimmer for the matching. An entry of a swimmer noted before (same name, number and
    // club) is not listed twice: what it says fills in what the earlier one left blank. Returns the
    // entry's id and whether it is new.
    std::pair<std::size_t, bool> noteUnmatched(UnmatchedEntry entry);
    // Whether Close of the matching (not Assign) gave the entry its swimmer; false outside it.
    bool addedAtClose(const UnmatchedEntry& entry) const;
    // Notes a relay lead-off row the format stored, whose age the end of the import may fill.
    void noteLeadOff(db::Key eventKey) { m_leadOffs.push_back(eventKey); }

private:
    bool findOrAddMeet(const FileMeet& meet);
    void noteCourse(const ImportFormat& format);
    void chooseClubs(ImportFormat& format);
    void matchUnmatched(ImportFormat& format);
    void fillLeadOffAges(bool meetWasEmpty);

    db::dBase& m_db;
    const ImportOptions& m_options;
    ImportInteraction& m_interaction;
    db::Meets m_meets;
    people::Clubs m_clubs;
    AliasTable m_aliases;
    ImportSummary m_summary;
    db::Key m_meetKey = 0;
    std::vector<UnmatchedEntry> m_unmatched;
    std::unordered_map<std::string, std::size_t> m_unmatchedIds; // by what sameSwimmerAs compares
    const MatchingSession* m_matching = nullptr;
    std::vector<db::Key> m_leadOffs;
};

} // namespace wavelog::import
