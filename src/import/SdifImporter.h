// The SDIF format of the import frame: reads the heading and clubs of one SDIF file, ties each
// swimmer to a stored one (or adds or defers them), and appends individual swims, relay swims with
// their legs and lead-off times, and splits. The frame finds the meet, settles the clubs and runs
// the matching.
#pragma once

#include "db/Date.h"
#include "db/Events.h"
#include "db/RELAY.h"
#include "db/Value.h"
#include "import/DeferredSwims.h"
#include "import/ImportFormat.h"
#include "import/ImportOptions.h"
#include "import/ImportSummary.h"
#include "import/RelayTeams.h"
#include "import/SdifFields.h"
#include "import/SdifHeading.h"
#include "import/SdifRecord.h"
#include "import/SplitList.h"
#include "people/Clubs.h"
#include "people/Swimmers.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::import {

class ImportFrame;
class SdifReader;

class SdifImporter : public ImportFormat {
public:
    // The session must outlive the importer. heading: what the file gave when it was chosen (its
    // date finds the meet); it is read from the file again when the import starts.
    SdifImporter(db::dBase& db, std::string path, SdifHeading heading);

    // The heading as read last.
    const SdifHeading& meetHeading() const { return m_heading; }

    ImportFileHeading heading() const override;
    std::string noResults() const override;
    bool swimsTakeChosenCourse() const override { return false; }
    FileMeet prepare(ImportFrame& frame) override;
    std::vector<FileClub> unknownClubs(people::Clubs& clubs) override;
    void storeRecords(ImportFrame& frame) override;
    MatchMode matchMode() const override { return MatchMode::Sdif; }
    // Stores the deferred results of each matched entry under its swimmer: the swims of the
    // deferred D0 records of that entry with their splits, and the relay legs naming that swimmer
    // with the lead-off of a first leg; each at most once.
    void storeMatchedAtClose(const std::vector<MatchedPair>& pairs) override;
    std::optional<db::Key> sameSwimmer(const UnmatchedEntry& entry) override;
    void finish() override;

private:
    // The last stored swim of the current swimmer, which the G0 records after it may split.
    struct StoredSwim {
        db::Key eventKey = 0;
        db::Key strokeKey = 0;
        int distance = 0;
        double time = 0;
        bool attached = true;
        db::Key swimType = 0;
        db::Key courseKey = 0;
        char round = 'F';
        bool splitsStored = false;
        // The age the file gave, kept on the splits when the swimmer has no birthday.
        std::optional<int> fileAge = std::nullopt;
    };
    // A relay leg whose swimmer was not found, kept for the matching; a first leg keeps its
    // lead-off row, whose swimmer is set when the leg is stored.
    struct DeferredLeg {
        std::size_t entry = 0;
        db::Key relayKey = 0;
        int legNumber = 0;
        std::optional<db::SwimRow> leadOff = std::nullopt;
        bool stored = false;
    };

    ImportSummary& summary();
    // Counts a record passed over, under the club the file gives it.
    void passOver(PassOver reason);
    void recordPass(SdifReader& reader);
    void warnOfNulBytes(long records);
    void handle(SdifReader& reader);
    void handleC1(const SdifRecord& c1);
    void handleD0(SdifReader& reader);
    void handleSwimmer(const SdifRecord& d0, const std::string& name, double fraction);
    void handleE0(const SdifRecord& e0);
    void handleF0(const SdifRecord& f0);
    void handleG0(SdifReader& reader);
    void relayLeg(const SdifRecord& g0);
    std::optional<db::Key> legSwimmer(const std::string& fullName, const std::string& clubCode, const UssNumber& uss,
                                      const people::SwimmerFacts& facts);
    std::optional<db::SwimRow> leadOffRow(const SdifRecord& g0);
    void storeLeg(db::Key relayKey, int legNumber, db::Key swimmerKey, std::optional<db::SwimRow> leadOff);
    // Birth date and sex of a leg swimmer, from the relay's F0 of that name.
    people::SwimmerFacts legFacts(const std::string& legName, const UssNumber& uss) const;
    void individualSplits(SdifReader& reader);
    bool splitsFit(const StoredSwim& swim, char round, SplitList::Load load);
    void storeSplits(const SplitList& splits, const StoredSwim& swim, db::Key swimmerKey, db::Key clubKey);
    // Notes an unmatched entry with what the file says of its swimmer, and the look-up the import
    // made for its first record, which Close repeats to find a swimmer it has added for the entry.
    // Returns the entry's id.
    using Lookup = std::function<std::optional<db::Key>()>;
    std::size_t noteUnmatched(UnmatchedEntry entry, Lookup lookup);

    std::optional<StoredSwim> swimOf(const SdifRecord& d0) const;
    int ageAtMeet(const db::Date& birthday, const SdifRecord& d0) const;
    std::optional<StoredSwim> storeSwim(const SdifRecord& d0, db::Key swimmerKey, const db::Date& birthday,
                                        db::Key clubKey);
    // Stores the swim whose time was chosen already.
    StoredSwim storeSwim(const SdifRecord& d0, StoredSwim swim, db::Key swimmerKey, const db::Date& birthday,
                         db::Key clubKey);
    bool isSwimEvent(const SdifRecord& d0) const;

    db::dBase& m_db;
    std::string m_path;
    SdifHeading m_heading;
    ImportOptions m_options;
    ImportFrame* m_frame = nullptr;
    db::Events m_events;
    db::RELAY m_relay;
    people::Swimmers m_swimmers;
    people::Clubs& m_clubs;
    RelayTeams m_relayTeams;

    db::Key m_meetKey = 0;
    db::Date m_meetDate;
    db::Key m_meetCourse = 0;

    std::string m_clubCode;
    std::string m_fileClubCode; // the C1's own code, before any alias
    db::Key m_clubKey = 0;

    // The previous D0's name columns (for the D3 look-ahead) as they stand and as text, trimmed, and
    // the last handled swimmer's name.
    std::string m_previousD0Name;
    std::string m_previousD0Text;
    std::string m_ussId;
    std::optional<std::string> m_lastName;
    bool m_found = false;
    // The unmatched entry of the last handled swimmer, when it was not found.
    std::optional<std::size_t> m_lastEntry;
    db::Key m_swimmerKey = 0;
    db::Date m_birthday;
    std::optional<StoredSwim> m_lastSwim;
    // Whether the last D0 was deferred: the G0 records after it split that swim.
    bool m_lastDeferred = false;

    bool m_relayMode = false;
    int m_legCounter = 0;
    db::Key m_relayKey = 0;
    int m_relayDistance = 0;
    db::Key m_relayStroke = 0;
    db::Key m_relaySwimType = 0;
    char m_relayRound = 'F';
    // The F0 records of the current relay: what they say of each leg's swimmer.
    std::vector<SdifRecord> m_relayNames;

    SplitList m_splits;
    std::map<std::size_t, Lookup> m_unmatchedLookups; // by entry id
    DeferredSwims m_deferred;
    std::vector<DeferredLeg> m_deferredLegs;
};

} // namespace wavelog::import
