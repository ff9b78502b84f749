// The meet-file format of the import frame: imports one meet of the meet-manager program. Reads the
// meet description file for its event table and the record files beside it, then stores every
// athlete's swims, relay swims with their legs and lead-off times, and (when asked) split times,
// tying athletes to stored swimmers; the frame finds the meet, settles the clubs and runs the
// matching, as for SDIF files.
#pragma once

#include "db/Date.h"
#include "db/Events.h"
#include "db/RELAY.h"
#include "db/Value.h"
#include "import/ImportFormat.h"
#include "import/ImportOptions.h"
#include "import/ImportSummary.h"
#include "import/MeetDescription.h"
#include "import/MeetRecordFiles.h"
#include "import/MeetTimeChoice.h"
#include "import/RelayTeams.h"
#include "people/Swimmers.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::import {

class ImportFrame;
class ImportInteraction;

class Meet5Data : public ImportFormat {
public:
    // The session must outlive the object.
    explicit Meet5Data(db::dBase& db);

    // The options of the import dialog. Texts are trimmed; setDate returns false (keeping the date
    // held before) for a text that is no date; setCourse takes "YDS", "LCM" or "SCM".
    void setMeetname(std::string_view name);
    void setLocation(std::string_view location);
    bool setDate(std::string_view dateText);
    void setDate(const db::Date& date) { m_options.meetDate = date; }
    void setMeetType(db::Key meetTypeKey) { m_options.meetTypeKey = meetTypeKey; }
    void setCourse(std::string_view courseName);
    void importBoth() { m_options.choice = ChoiceMode::Fastest; }
    void importPrelims() { m_options.choice = ChoiceMode::Prelim; }
    void importFinals() { m_options.choice = ChoiceMode::Final; }
    void setSplits(bool importSplits) { m_options.importSplits = importSplits; }
    // The district's LSC code (the settings'): relay teams of other LSCs are left out.
    void setLSC(std::string_view lsc) { m_options.lsc = std::string(lsc); }
    // All options at once; names and location are trimmed as the setters do.
    void setOptions(const ImportOptions& options);
    const ImportOptions& options() const { return m_options; }

    // Reads the meet description file's heading and event table (for the dialog's texts). Returns
    // nullopt when the file is missing or of neither form; problems() says why.
    std::optional<MeetFileHeading> read_meet(const std::string& path);

    // The whole import into the open session through the import frame, asking through the
    // interaction (club aliases, duplicate meet, unmatched athletes, progress). Does not begin,
    // commit or roll back: the caller runs it inside one transaction (ImportRun). Throws ImportError, before anything
    // is stored, for a meet file that is missing or of neither form, a meet without a date, a course or meet name the
    // options do not give, and a record file that cannot be read; a database error while storing is thrown as
    // ImportError naming the athlete.
    ImportSummary Import(const std::string& path, bool addUnmatched, ImportInteraction& interaction);

    // Stores athlete n's swims under swimmer s (the matching calls it for each assignment). False,
    // after the message "Swimmers are not of same sex", when the swimmer's Sex is set and differs
    // from the athlete's; false also for an unknown swimmer or athlete.
    bool add_swevents(db::Key swimmerKey, long athleteNumber);

    // Stores the relay swims of relay team athlete n under the team's swimmer row, with their legs
    // and lead-off times.
    void add_relayEvents(db::Key teamSwimmerKey, int athleteNumber, db::Key teamClubKey);

    const std::string& getMeetName() const { return m_options.meetName; }
    const db::Date& getMeetDate() const { return m_options.meetDate; }

    // What the readers stepped over (damaged records, chains that loop), one sentence each.
    const std::vector<std::string>& problems() const override { return m_problems; }

    // The format, as the import frame calls it (read_meet has read the file).
    ImportFileHeading heading() const override;
    // A meet whose record files hold no entry with a time (an entry file, record files missing).
    std::string noResults() const override;
    bool swimsTakeChosenCourse() const override { return true; }
    FileMeet prepare(ImportFrame& frame) override;
    std::vector<FileClub> unknownClubs(people::Clubs& clubs) override;
    void storeRecords(ImportFrame& frame) override;
    MatchMode matchMode() const override { return MatchMode::MeetFile; }
    bool storeMatched(const MatchedPair& pair) override {
        return add_swevents(pair.swimmerKey, pair.entry.athleteNumber);
    }
    std::optional<db::Key> sameSwimmer(const UnmatchedEntry& entry) override;
    void finish() override;
    const MeetRecordFiles& recordFiles() const { return m_records; }
    const MeetDescription& description() const { return m_description; }

private:
    struct Club {
        std::string code;
        db::Key key = 0;
    };

    void checkBeforeStoring(const std::string& path);
    ImportSummary& summary();
    // Counts something passed over, under the club code of the athlete at hand.
    void passOver(PassOver reason, long count = 1);
    void athleteLoop(bool addUnmatched);
    void handleAthlete(int n, bool addUnmatched);
    void handleRelayTeam(int n, const Club& club);

    std::optional<Club> resolveClub(const AthleteRecord& athlete);
    bool isRelayTeam(const AthleteRecord& athlete) const;
    // Calls store(entry, event, chosen time, row) for each entry of the athlete whose event is in the
    // meet and which has a time to store; row is the swim as it will be stored, not yet added.
    template <typename Store>
    void forEachChosenEntry(int athleteNumber, db::Key swimmerKey, db::Key clubKey, std::optional<int> age,
                            Store store);
    void storeSwims(int athleteNumber, db::Key swimmerKey, db::Key clubKey, const db::Date& birthday);
    void storeSplits(const EntryRecord& entry, const MeetEventRow& event, const MeetChosenTime& chosen,
                     const db::SwimRow& swim, db::Key swimKey, std::optional<int> splitAge);
    void storeLegs(const EntryRecord& entry, const MeetEventRow& event, const MeetChosenTime& chosen,
                   const db::SwimRow& relay, db::Key relayKey);
    db::Key legSwimmer(int athleteNumber);
    // A relay leg whose athlete has no swimmer yet; a first leg keeps its lead-off row.
    struct WaitingLeg {
        int athlete = 0;
        db::Key relayKey = 0;
        int legNumber = 0;
        std::optional<db::SwimRow> leadOff = std::nullopt;
        bool stored = false;
    };
    std::optional<db::SwimRow> leadOffRow(const EntryRecord& entry, const MeetEventRow& event,
                                          const MeetChosenTime& chosen, const db::SwimRow& relay, db::Key relayKey);
    void storeLeg(const WaitingLeg& leg, db::Key swimmerKey);
    void storeWaitingLegs(int athleteNumber);
    long birthCodeOf(const AthleteRecord& athlete) const;
    // Birth date, sex, initials and USS ID as the athlete and extension records give them.
    people::SwimmerFacts factsOf(const AthleteRecord& athlete) const;
    std::string where(int athleteNumber) const;

    db::dBase& m_db;
    people::Swimmers m_swimmers;
    people::Clubs& m_clubs;
    db::Events m_events;
    db::RELAY m_relay;
    RelayTeams m_relayTeams;
    ImportOptions m_options;
    MeetDescription m_description;
    MeetRecordFiles m_records;
    ImportFrame* m_frame = nullptr;
    std::string m_athleteClub; // the file's club code of the athlete at hand
    db::Key m_meetKey = 0;
    std::vector<db::Key> m_athleteSwimmer; // by athlete number, 0 when none yet
    std::vector<WaitingLeg> m_waitingLegs;
    std::vector<std::string> m_problems;
    std::string m_path;
};

} // namespace wavelog::import
