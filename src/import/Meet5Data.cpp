/*
 * Imports one meet of the meet-manager program through the import frame, reading the description
 * file's heading and event table and then the record files beside it. prepare resets the
 * per-import state and opens everything, and it must run before storeRecords, because it sizes
 * m_athleteSwimmer, which every later step indexes by athlete number. storeRecords walks the
 * athletes once, storing swims, relay swims and splits. Athletes left unmatched come back through
 * storeMatched into add_swevents. m_athleteSwimmer (athlete number to swimmer key) and
 * m_waitingLegs (relay legs whose athlete has no swimmer yet) are shared by these steps, and
 * finish counts the legs that never got a swimmer.
 */
#include "import/Meet5Data.h"

#include "db/AgeGroup.h"
#include "db/Codes.h"
#include "db/Dates.h"
#include "db/DbError.h"
#include "db/dBase.h"
#include "import/ImportError.h"
#include "import/ImportFrame.h"
#include "import/ImportInteraction.h"
#include "import/MeetSplitTable.h"
#include "import/UnmatchedEntry.h"
#include "meetfile/MeetFile.h"
#include "text/TextCase.h"

#include <cmath>
#include <map>
#include <set>

namespace wavelog::import {
namespace {

constexpr const char* notSameSex = "Swimmers are not of same sex";

// A fixed-width field without its padding. Fields of some files are NUL-filled: a field that
// begins with NUL is empty, and NULs after the text are padding like blanks.
std::string fieldText(std::string_view field) {
    std::string text = people::Swimmers::TrimIt(field);
    // find returns npos when the field holds no NUL, and substr then keeps the whole text; a NUL
    // at position 0 leaves an empty string, so a NUL-filled field reads as empty.
    text = text.substr(0, text.find('\0'));
    return text::trimBlanks(text);
}

long long hundredths(double packed) {
    // Times are floats, so they are compared in rounded hundredths: 61.229998 and 61.23 both give
    // 6123.
    return std::llround(packed * 100.0);
}

// A reader's sentence "FILE: reason" as the reason alone, for an ImportError that names the file.
std::string reasonOf(const std::string& problem, const std::string& file) {
    // With file "m.mt4", the problem "m.mt4: no events" becomes "no events"; a sentence without
    // that prefix is returned unchanged.
    if (problem.starts_with(file + ": "))
        return problem.substr(file.size() + 2);
    return problem;
}

} // namespace

// m_clubs and m_relayTeams take m_swimmers, which works only because m_swimmers is declared before
// both of them in the class, so it is constructed first.
Meet5Data::Meet5Data(db::dBase& db)
    : m_db(db), m_swimmers(db), m_clubs(m_swimmers.clubs()), m_events(db), m_relay(db), m_relayTeams(db, m_swimmers) {}

void Meet5Data::setMeetname(std::string_view name) {
    m_options.meetName = text::trimBlanks(name);
}

void Meet5Data::setLocation(std::string_view location) {
    m_options.location = text::trimBlanks(location);
}

bool Meet5Data::setDate(std::string_view dateText) {
    const auto date = meetfile::MeetFile::readDateText(dateText);
    if (date)
        m_options.meetDate = *date;
    return date.has_value();
}

void Meet5Data::setCourse(std::string_view courseName) {
    // checkBeforeStoring refuses the import while this key is 0.
    m_options.courseKey = db::course(m_db).findKey(courseName);
}

void Meet5Data::setOptions(const ImportOptions& options) {
    // The whole set is copied first, and then name and location are passed through the setters so
    // they get trimmed; date, course and the other options stay exactly as given.
    m_options = options;
    setMeetname(options.meetName);
    setLocation(options.location);
}

std::optional<MeetFileHeading> Meet5Data::read_meet(const std::string& path) {
    // m_problems is replaced, not added to, so problems left from an earlier reading are dropped
    // here; checkBeforeStoring appends the record files' problems after this call.
    m_path = path;
    const bool ok = m_description.read(path);
    m_problems = m_description.problems();
    if (!ok)
        return std::nullopt;
    return m_description.heading();
}

ImportSummary Meet5Data::Import(const std::string& path, bool addUnmatched, ImportInteraction& interaction) {
    m_path = path;
    m_options.addUnmatched = addUnmatched;
    // The frame gets a copy of the options as they stand now; prepare later reloads m_options from
    // frame.options().
    const ImportOptions options = m_options;
    ImportFrame frame(m_db, options, interaction);
    return frame.run(*this);
}

ImportFileHeading Meet5Data::heading() const {
    const MeetFileHeading& h = m_description.heading();
    return {h.name, h.location, h.course, h.date, true};
}

std::string Meet5Data::noResults() const {
    MeetRecordFiles records;
    try {
        records.openRecordFiles(m_description.path());
    } catch (const RecordFileError&) {
        // A record file that cannot be read is the import's to say, with its reason.
        return {};
    }
    // The search stops at the first entry with a valid prelim or final time; entry numbers that
    // give no record are skipped, and the message below is built only when no entry has a time.
    for (int n = 1; n <= records.numAthletes(); ++n)
        for (const int number : records.athlete(n).entries)
            if (const EntryRecord* entry = records.entry(number);
                entry && (entry->prelimValid() || entry->finalsValid()))
                return {};
    const std::string prefix = MeetRecordFiles::prefix(m_description.path());
    return m_description.path() + " holds no results: no entry of its record files (" + prefix + "swmr.rc5, " + prefix +
           "entr.rc5) has a prelim or final time (an entry file holds none, and missing record files "
           "give none). Nothing to import.";
}

FileMeet Meet5Data::prepare(ImportFrame& frame) {
    // Everything held from a previous import is reset here, so the same object can run another
    // import and start clean.
    m_frame = &frame;
    setOptions(frame.options());
    m_waitingLegs.clear();
    m_relayTeams.clear();
    m_athleteClub.clear();
    // Stays 0 until storeRecords takes the key the frame settled for the meet.
    m_meetKey = 0;
    // Throws before anything is stored, so a refused file leaves the database untouched.
    checkBeforeStoring(m_path);
    // A meet stored under the name the file itself gives is this meet, whatever name is typed now.
    return {m_description.heading().name, m_options.meetDate, m_options.courseKey, false};
}

void Meet5Data::storeRecords(ImportFrame& frame) {
    m_frame = &frame;
    m_meetKey = frame.meetKey();
    // When athlete 3's relay names athlete 7 as a leg and no swimmer is found for 7, that leg
    // waits; once athlete 7 is handled, m_athleteSwimmer[7] is set, and the call below stores the
    // leg.
    athleteLoop(m_options.addUnmatched);
    storeWaitingLegs(0);
}

void Meet5Data::finish() {
    // Each leg still unstored is counted under its own athlete's club code; m_athleteClub would
    // give only the last athlete handled.
    for (const WaitingLeg& leg : m_waitingLegs)
        if (!leg.stored)
            summary().passOver(PassOver::LegSwimmerNotFound, fieldText(m_records.athlete(leg.athlete).clubCode));
}

ImportSummary& Meet5Data::summary() {
    return m_frame->summary();
}

void Meet5Data::passOver(PassOver reason, long count) {
    // m_athleteClub is set by athleteLoop and add_swevents before they handle an athlete, so each
    // count lands under that athlete's club.
    summary().passOver(reason, m_athleteClub, count);
}

void Meet5Data::checkBeforeStoring(const std::string& path) {
    m_path = path;
    // The checks run in order: description file, date, course, then record files, and the first
    // one that fails throws.
    if (!read_meet(path))
        throw ImportError(m_description.path(), 0, reasonOf(m_problems.front(), m_description.path()));
    if (!m_options.meetDate.valid())
        throw ImportError(m_description.path(), 0, "the meet has no date; give the meet date");
    if (m_options.courseKey == 0)
        throw ImportError(m_description.path(), 0, "the meet has no course; give YDS, LCM or SCM");
    try {
        m_records.openRecordFiles(m_description.path());
    } catch (const RecordFileError& e) {
        throw ImportError(m_description.path(), 0, e.what());
    }
    m_problems.insert(m_problems.end(), m_records.problems().begin(), m_records.problems().end());
    // All damaged records are counted at once, with their number as the count.
    if (m_records.damaged() > 0)
        passOver(PassOver::RecordFileDamage, m_records.damaged());
    // One slot per athlete number plus slot 0, which stays unused, so athletes 1..numAthletes
    // index directly; 0 means no swimmer yet.
    m_athleteSwimmer.assign(static_cast<std::size_t>(m_records.numAthletes()) + 1, 0);
}

std::vector<FileClub> Meet5Data::unknownClubs(people::Clubs& clubs) {
    std::vector<FileClub> unknown;
    std::set<std::string> seen;
    for (int n = 1; n <= m_records.numAthletes(); ++n) {
        const AthleteRecord& a = m_records.athlete(n);
        const std::string code = fieldText(a.clubCode);
        // The code goes into seen before the club look-up, so each code is looked up once, and a
        // code repeated on several athletes is reported once.
        if (code.empty() || !seen.insert(code).second || clubs.findKey(code) != 0)
            continue;
        // The record files name a club by its code alone.
        FileClub club;
        club.details.code = code;
        club.lsc = fieldText(a.lsc);
        unknown.push_back(std::move(club));
    }
    return unknown;
}

void Meet5Data::athleteLoop(bool addUnmatched) {
    const int count = m_records.numAthletes();
    for (int n = 1; n <= count; ++n) {
        m_athleteClub = fieldText(m_records.athlete(n).clubCode);
        // The fraction runs from 1/count to 1, for example 0.25 at athlete 3 of 12; with no
        // athletes the loop body never runs, so nothing divides by zero.
        m_frame->interaction().progress(m_records.athleteName(n), static_cast<double>(n) / count);
        try {
            handleAthlete(n, addUnmatched);
        } catch (const db::DbError& e) {
            // The database error is thrown again as an ImportError naming the record and the
            // athlete's name.
            throw ImportError(where(n), 0, e.what());
        }
    }
}

std::optional<Meet5Data::Club> Meet5Data::resolveClub(const AthleteRecord& athlete) {
    const ResolvedClub club = m_frame->resolveClub(fieldText(athlete.clubCode));
    // The frame maps the file's club code to a stored club (aliases included); a key of 0 means
    // the club is not known, and the athlete is passed over.
    if (club.key == 0)
        return std::nullopt;
    return Club{club.code, club.key};
}

bool Meet5Data::isRelayTeam(const AthleteRecord& athlete) const {
    // An athlete with no first entry, or whose first entry's event is not in the meet, is treated
    // as a swimmer, not a relay team.
    const EntryRecord* first = m_records.entry(athlete.firstEntry);
    const MeetEventRow* event = first ? m_description.event(first->eventPosition) : nullptr;
    return event && db::stroke::isRelay(event->strokeKey);
}

long Meet5Data::birthCodeOf(const AthleteRecord& athlete) const {
    db::Dates dates;
    dates.setSDate(athlete.birthDate);
    return db::birthCode(dates.getDate());
}

people::SwimmerFacts Meet5Data::factsOf(const AthleteRecord& athlete) const {
    db::Dates dates;
    dates.setSDate(athlete.birthDate);
    people::SwimmerFacts facts;
    // A zero or unreadable birth date leaves the birthday unset instead of storing an invalid
    // date.
    if (athlete.birthDate > 0 && dates.getDate().valid())
        facts.birthday = dates.getDate();
    const std::string sex = text::toUpper(fieldText(athlete.sex));
    // Only M and F are taken after uppercasing, so "m" becomes "M" and any other letter leaves sex
    // unset.
    if (sex == "M" || sex == "F")
        facts.sex = sex;
    facts.initials = fieldText(athlete.initials);
    facts.ussId = fieldText(athlete.ussId);
    return facts;
}

void Meet5Data::handleAthlete(int n, bool addUnmatched) {
    const AthleteRecord& a = m_records.athlete(n);
    const auto club = resolveClub(a);
    if (!club) {
        passOver(PassOver::ClubNotKnown);
        return;
    }
    // The club check comes first, so relay teams of unknown clubs are passed over as well.
    if (isRelayTeam(a)) {
        handleRelayTeam(n, *club);
        return;
    }
    const people::SwimmerFacts facts = factsOf(a);
    std::string initials = a.initials;
    bool found = false;
    const db::RecordSet row =
        m_swimmers.findSwimmer(a.lastName, a.firstName, club->code, initials, birthCodeOf(a), a.ussId, found, facts);
    db::Key swimmerKey = 0;
    db::Date birthday;
    if (found) {
        swimmerKey = static_cast<db::Key>(row.integer("SwimmerKey"));
        if (!row.isNull("Birthday"))
            birthday = row.date("Birthday");
    } else {
        const std::string first = fieldText(a.firstName);
        const std::string last = fieldText(a.lastName);
        // Relay teams whose first entry is not a relay, and records without a real name, are not swimmers.
        const std::string upperFirst = text::toUpper(first);
        // For example, a last name of "X", or the first name "Relay" in any letter case, marks a
        // record that is not a person.
        if (upperFirst == fieldText(a.clubCode) || upperFirst == "RELAY" || text::charCount(last) < 2) {
            passOver(PassOver::NotASwimmer);
            return;
        }
        if (!addUnmatched) {
            // Without "add unmatched", the athlete goes to the frame's matching, which may later
            // store its swims through storeMatched.
            UnmatchedEntry entry = UnmatchedEntry::meetFile(n, first, last, club->code);
            entry.fileClub = fieldText(a.clubCode);
            entry.facts = facts;
            m_frame->noteUnmatched(std::move(entry));
            return;
        }
        swimmerKey = m_swimmers.addSwimmer(last, first, club->key, db::RegStatus::Registered, facts);
        birthday = facts.birthday;
        ++summary().swimmersAddedRegistered;
        if (!facts.birthday.valid())
            ++summary().swimmersAddedWithoutBirthday;
    }
    // Recorded so that relay legs naming this athlete find the swimmer in legSwimmer without
    // another search.
    m_athleteSwimmer[static_cast<std::size_t>(n)] = swimmerKey;
    storeSwims(n, swimmerKey, club->key, birthday);
}

template <typename Store>
void Meet5Data::forEachChosenEntry(int athleteNumber, db::Key swimmerKey, db::Key clubKey, std::optional<int> age,
                                   Store store) {
    for (const int number : m_records.athlete(athleteNumber).entries) {
        const EntryRecord& entry = *m_records.entry(number);
        const MeetEventRow* event = m_description.event(entry.eventPosition);
        if (!event) {
            passOver(PassOver::EventNotInMeet);
            continue;
        }
        // m_options.choice picks prelim, final or the fastest of the two; an entry with none of
        // the chosen times is counted as NoTime.
        const auto chosen = MeetTimeChoice::choose(m_options.choice, entry);
        if (!chosen) {
            passOver(PassOver::NoTime);
            continue;
        }
        db::SwimRow row;
        row.strokeKey = event->strokeKey;
        row.distance = event->distance;
        row.courseKey = m_options.courseKey;
        row.swimmerKey = swimmerKey;
        row.meetKey = m_meetKey;
        row.clubKey = clubKey;
        row.swimTime = chosen->time;
        row.attached = entry.isAttached();
        row.age = age;
        row.swimType = chosen->swimType;
        store(entry, *event, *chosen, row);
    }
}

void Meet5Data::storeSwims(int athleteNumber, db::Key swimmerKey, db::Key clubKey, const db::Date& birthday) {
    // The stored birthday decides, as compute-ages would write it; a swimmer without one keeps the
    // age the athlete's own birth date in the file gives, so that the rankings can still place it.
    const db::Date fileBirthday = factsOf(m_records.athlete(athleteNumber)).birthday;
    const db::Date born = birthday.valid() ? birthday : fileBirthday;
    // The age is 0 when no birthday is known or the meet date is invalid.
    const int age = born.valid() && m_options.meetDate.valid() ? db::AgeGroup::calcAge(born, m_options.meetDate) : 0;
    // Splits carry no age, except the file's one for a swimmer without a birthday, so that the
    // rankings can place them as they place the swim.
    const std::optional<int> splitAge = !birthday.valid() && age > 0 ? std::optional(age) : std::nullopt;
    forEachChosenEntry(athleteNumber, swimmerKey, clubKey, age,
                       [this, splitAge](const EntryRecord& entry, const MeetEventRow& event,
                                        const MeetChosenTime& chosen, const db::SwimRow& row) {
                           // The new swim's key becomes the splitEventKey of its splits.
                           const db::Key swimKey = m_events.add(row);
                           ++summary().individualSwims;
                           if (m_options.importSplits)
                               storeSplits(entry, event, chosen, row, swimKey, splitAge);
                       });
}

void Meet5Data::storeSplits(const EntryRecord& entry, const MeetEventRow& event, const MeetChosenTime& chosen,
                            const db::SwimRow& swim, db::Key swimKey, std::optional<int> splitAge) {
    if (entry.firstSplit <= 0)
        return;
    const SplitChain chain = m_records.splits(entry, chosen.splitKind);
    // A damaged or cut chain is only counted; whatever times it still yields are checked and
    // stored.
    if (chain.damaged)
        passOver(PassOver::SplitChainDamaged);
    if (chain.cut)
        passOver(PassOver::SplitsBeyond70);
    if (chain.times.empty())
        return;
    // Splits that do not end at the stored time belong to another swim or were mistyped.
    if (hundredths(chain.times.back()) != hundredths(chosen.time)) {
        passOver(PassOver::SplitsNotMatching);
        return;
    }
    const auto toStore =
        MeetSplitTable::splitsFor(event.distance, event.strokeKey, static_cast<int>(chain.times.size()));
    if (toStore.empty()) {
        passOver(PassOver::SplitsNotInTable);
        return;
    }
    for (const SplitToStore& split : toStore) {
        db::SwimRow row = swim;
        // split.position is 1-based into the chain, so position 1 reads times[0].
        row.swimTime = chain.times[static_cast<std::size_t>(split.position - 1)];
        row.strokeKey = split.strokeKey;
        row.distance = split.distance;
        row.age = splitAge;
        row.splitEventKey = swimKey;
        m_events.add(row);
        ++summary().splits;
    }
}

void Meet5Data::handleRelayTeam(int n, const Club& club) {
    const std::string lsc = fieldText(m_records.athlete(n).lsc);
    // An empty LSC in the file passes; when the settings' LSC is empty, any team with an LSC of
    // its own is left out.
    if (!lsc.empty() && lsc != m_options.lsc) {
        passOver(PassOver::RelayTeamOtherLsc);
        return;
    }
    add_relayEvents(m_relayTeams.swimmerFor(club.key, club.code, summary()), n, club.key);
}

void Meet5Data::add_relayEvents(db::Key teamSwimmerKey, int athleteNumber, db::Key teamClubKey) {
    forEachChosenEntry(athleteNumber, teamSwimmerKey, teamClubKey, std::nullopt,
                       [this](const EntryRecord& entry, const MeetEventRow& event, const MeetChosenTime& chosen,
                              const db::SwimRow& row) {
                           const db::Key relayKey = m_events.add(row);
                           ++summary().relaySwims;
                           // Legs are stored only for entries whose lineUp number is positive.
                           if (entry.lineUp > 0)
                               storeLegs(entry, event, chosen, row, relayKey);
                       });
}

void Meet5Data::storeLegs(const EntryRecord& entry, const MeetEventRow& event, const MeetChosenTime& chosen,
                          const db::SwimRow& relay, db::Key relayKey) {
    const auto lineUp = m_records.lineUp(entry.lineUp);
    if (!lineUp) {
        passOver(PassOver::LineUpMissing);
        return;
    }
    for (int leg = 1; leg <= 4; ++leg) {
        const int athlete = (*lineUp)[static_cast<std::size_t>(leg - 1)];
        // An athlete number of 0 marks an empty leg in the line-up.
        if (athlete == 0)
            continue;
        if (athlete < 0 || athlete > m_records.numAthletes()) {
            passOver(PassOver::LegNamesNoAthlete);
            continue;
        }
        WaitingLeg waiting{athlete, relayKey, leg, std::nullopt};
        // Only the first leg can carry a lead-off time, the first split of the relay.
        if (leg == 1)
            waiting.leadOff = leadOffRow(entry, event, chosen, relay, relayKey);
        // A leg swimmer not found yet waits: an athlete later in the file, or one the matching ties
        // to a swimmer, gets the leg then.
        if (const db::Key swimmer = legSwimmer(athlete); swimmer != 0)
            storeLeg(waiting, swimmer);
        else
            m_waitingLegs.push_back(waiting);
    }
}

std::optional<db::SwimRow> Meet5Data::leadOffRow(const EntryRecord& entry, const MeetEventRow& event,
                                                 const MeetChosenTime& chosen, const db::SwimRow& relay,
                                                 db::Key relayKey) {
    const SplitChain chain = m_records.splits(entry, chosen.splitKind);
    if (chain.damaged)
        passOver(PassOver::SplitChainDamaged);
    const auto leadOff = MeetSplitTable::leadOffFor(event.distance, static_cast<int>(chain.times.size()));
    if (!leadOff)
        return std::nullopt;
    const float time = chain.times[static_cast<std::size_t>(leadOff->position - 1)];
    // A split time of 0 means the chain has no time at that position, so no lead-off swim is made.
    if (time == 0)
        return std::nullopt;
    db::SwimRow row = relay;
    row.swimTime = time;
    // A medley relay leads off with backstroke, and every other relay with freestyle.
    row.strokeKey = event.strokeKey == db::StrokeKey::MedleyRelay ? db::StrokeKey::Back : db::StrokeKey::Free;
    row.distance = leadOff->distance;
    row.attached = true;
    row.splitEventKey = relayKey;
    return row;
}

void Meet5Data::storeLeg(const WaitingLeg& leg, db::Key swimmerKey) {
    m_relay.addSwimmer(leg.relayKey, swimmerKey, leg.legNumber);
    ++summary().relayLegs;
    if (!leg.leadOff)
        return;
    db::SwimRow row = *leg.leadOff;
    row.swimmerKey = swimmerKey;
    // The lead-off swim is stored under the leg swimmer, and its key is handed to the frame.
    m_frame->noteLeadOff(m_events.add(row));
    ++summary().leadOffs;
}

// Stores the waiting legs of athletes that now have a swimmer (one athlete, or all when 0).
void Meet5Data::storeWaitingLegs(int athleteNumber) {
    for (WaitingLeg& leg : m_waitingLegs) {
        // Stored legs are skipped, so a leg stored through add_swevents is not stored again by the
        // closing call with 0.
        if (leg.stored || (athleteNumber != 0 && leg.athlete != athleteNumber))
            continue;
        const db::Key swimmer = m_athleteSwimmer[static_cast<std::size_t>(leg.athlete)];
        if (swimmer == 0)
            continue;
        leg.stored = true;
        storeLeg(leg, swimmer);
    }
}

db::Key Meet5Data::legSwimmer(int athleteNumber) {
    // A reference into the table, so a swimmer found here stays cached for later legs and for
    // storeWaitingLegs; when none is found it stays 0, and the search runs again on the next call.
    db::Key& mapped = m_athleteSwimmer[static_cast<std::size_t>(athleteNumber)];
    if (mapped != 0)
        return mapped;
    const AthleteRecord& a = m_records.athlete(athleteNumber);
    std::string initials = a.initials;
    bool found = false;
    // This search uses the file's own club code and an empty USS ID, unlike the one in
    // handleAthlete.
    const db::RecordSet row = m_swimmers.findSwimmer(a.lastName, a.firstName, fieldText(a.clubCode), initials,
                                                     birthCodeOf(a), "", found, factsOf(a));
    if (found)
        mapped = static_cast<db::Key>(row.integer("SwimmerKey"));
    return mapped;
}

// The look-up the athlete loop made for an unmatched athlete, made again: with "add unmatched" it
// would have found the swimmer added for an earlier athlete record of the same person.
std::optional<db::Key> Meet5Data::sameSwimmer(const UnmatchedEntry& entry) {
    if (entry.athleteNumber < 1 || entry.athleteNumber > m_records.numAthletes())
        return std::nullopt;
    const AthleteRecord& a = m_records.athlete(static_cast<int>(entry.athleteNumber));
    std::string initials = a.initials;
    bool found = false;
    const db::RecordSet row = m_swimmers.findSwimmer(a.lastName, a.firstName, entry.club, initials, birthCodeOf(a),
                                                     a.ussId, found, factsOf(a));
    return found ? std::optional(static_cast<db::Key>(row.integer("SwimmerKey"))) : std::nullopt;
}

bool Meet5Data::add_swevents(db::Key swimmerKey, long athleteNumber) {
    // Returns false before prepare has run, since m_frame is set there.
    if (!m_frame || athleteNumber < 1 || athleteNumber > m_records.numAthletes())
        return false;
    const int n = static_cast<int>(athleteNumber);
    const AthleteRecord& a = m_records.athlete(n);
    m_athleteClub = fieldText(a.clubCode);
    const db::RecordSet swimmer =
        m_db.openRecord("SELECT Sex, Birthday FROM Swimmers WHERE SwimmerKey = ?1", swimmerKey);
    if (swimmer.eof())
        return false;
    const std::string sex = text::trimBlanks(swimmer.text("Sex"));
    // The test applies only when the stored swimmer has a sex, and it ignores letter case, so "M"
    // matches "m".
    if (!sex.empty() && !text::equalsNoCase(sex, fieldText(a.sex))) {
        m_frame->interaction().message(notSameSex);
        passOver(PassOver::SexRefused);
        return false;
    }
    const auto club = resolveClub(a);
    if (!club)
        return false;
    // A null stored birthday gives an invalid date, so storeSwims falls back to the file's
    // birthday for the age.
    const db::Date birthday = swimmer.isNull("Birthday") ? db::Date{} : swimmer.date("Birthday");
    try {
        m_athleteSwimmer[static_cast<std::size_t>(n)] = swimmerKey;
        storeSwims(n, swimmerKey, club->key, birthday);
        // Legs that waited for this athlete are stored now that it has a swimmer.
        storeWaitingLegs(n);
    } catch (const db::DbError& e) {
        throw ImportError(where(n), 0, e.what());
    }
    return true;
}

std::string Meet5Data::where(int athleteNumber) const {
    // For athlete 5 the text reads the prefix, then "swmr.rc5 record 5", then the athlete's name
    // in brackets.
    return MeetRecordFiles::prefix(m_description.path()) + "swmr.rc5 record " + std::to_string(athleteNumber) + " (" +
           m_records.athleteName(athleteNumber) + ")";
}

} // namespace wavelog::import
