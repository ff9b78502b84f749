#include "import/SdifImporter.h"

#include "db/AgeGroup.h"
#include "db/Codes.h"
#include "db/DbError.h"
#include "db/dBase.h"
#include "import/ImportError.h"
#include "import/ImportFrame.h"
#include "import/ImportInteraction.h"
#include "import/SdifClubPass.h"
#include "import/SdifContent.h"
#include "import/SdifFields.h"
#include "import/SdifHeading.h"
#include "import/SdifReader.h"
#include "import/SplitTable.h"
#include "import/TimeChoice.h"
#include "import/UnmatchedEntry.h"
#include "text/TextCase.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace wavelog::import {

namespace {

ResultTime resultTime(const SdifRecord& r, sdif::Field time, sdif::Field course) {
    return {SdifFields::parseTime(r.raw(time)), SdifFields::courseFromCode(r.at(course.column))};
}

std::optional<ChosenTime> chooseD0(ChoiceMode mode, const SdifRecord& d0) {
    return TimeChoice::choose(mode, resultTime(d0, sdif::D0::prelimTime, sdif::D0::prelimCourse),
                              resultTime(d0, sdif::D0::finalsTime, sdif::D0::finalsCourse));
}

long long hundredths(double packed) {
    return std::llround(packed * 100.0);
}

std::string sexCode(char code) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(code)));
    return upper == 'M' || upper == 'F' ? std::string(1, upper) : std::string();
}

// Birth date and sex as a D0 or F0 record gives them; either may be blank.
people::SwimmerFacts factsOf(const SdifRecord& r, sdif::Field birthDate, sdif::Field sex) {
    people::SwimmerFacts facts;
    facts.birthday = SdifFields::meetDate(r.raw(birthDate)).value_or(db::Date{});
    facts.sex = sexCode(r.at(sex.column));
    return facts;
}

// The round whose times a G0 gives ('P', 'S' or 'F'); 0 in files that leave column 144 blank, whose
// G0 records are then all taken as today's reading takes them.
char roundOf(const SdifRecord& g0) {
    const char code = g0.at(sdif::G0::round.column);
    return code == 'P' || code == 'S' || code == 'F' ? code : 0;
}

constexpr std::size_t noEntry = static_cast<std::size_t>(-1);

// The entry of a swimmer not found, read under the club (after the club choice) whose C1 gave the
// file's own code.
UnmatchedEntry unmatchedEntry(const std::string& name, const std::string& club, const std::string& fileClub,
                              const people::SwimmerFacts& facts) {
    UnmatchedEntry entry = UnmatchedEntry::sdif(name, club);
    entry.fileClub = fileClub;
    entry.facts = facts;
    return entry;
}

} // namespace

SdifImporter::SdifImporter(db::dBase& db, std::string path, SdifHeading heading)
    : m_db(db), m_path(std::move(path)), m_heading(std::move(heading)), m_events(db), m_relay(db),
      m_swimmers(db, people::LookupScope::OneImport), m_clubs(m_swimmers.clubs()), m_relayTeams(db, m_swimmers),
      m_deferred(db) {}

ImportFileHeading SdifImporter::heading() const {
    const auto date = m_heading.date.valid() ? std::optional(m_heading.date) : std::nullopt;
    return {m_heading.name, m_heading.location, db::course::name(m_heading.courseKey), date, false};
}

std::string SdifImporter::noResults() const {
    return SdifContent::holdsResults(m_path) ? std::string() : SdifContent::noResultsText(m_path);
}

FileMeet SdifImporter::prepare(ImportFrame& frame) {
    m_frame = &frame;
    m_options = frame.options();
    // The heading is read again: the meet carries the file's course (the one chosen when the file
    // gives none), and its date dates every swim.
    SdifHeading before = m_heading;
    before.courseKey = m_options.courseKey;
    m_heading = readSdifHeading(m_path, before);
    m_meetDate = m_heading.date;
    m_meetCourse = m_heading.courseKey;
    return {m_heading.name, m_heading.date, m_heading.courseKey, true};
}

std::vector<FileClub> SdifImporter::unknownClubs(people::Clubs& clubs) {
    return SdifClubPass::unknownFileClubs(m_path, clubs);
}

ImportSummary& SdifImporter::summary() {
    return m_frame->summary();
}

void SdifImporter::passOver(PassOver reason) {
    summary().passOver(reason, m_fileClubCode);
}

void SdifImporter::storeRecords(ImportFrame& frame) {
    m_frame = &frame;
    m_meetKey = frame.meetKey();
    SdifReader reader(m_path);
    if (!reader.readRecord() || !reader.current().is("A0")) {
        summary().refusal = prompts::notSdif;
        frame.interaction().message(prompts::notSdif);
        return;
    }
    recordPass(reader);
    warnOfNulBytes(reader.nulRecords());
}

// Some exporters fill fixed-width fields with NUL bytes: such records are read with blanks in
// their place, and the user is told how many there were, since a damaged file looks the same.
void SdifImporter::warnOfNulBytes(long records) {
    summary().recordsWithNulBytes = records;
    if (records > 0)
        m_frame->interaction().message(std::to_string(records) + (records == 1 ? " record" : " records") + " of " +
                                       m_path + " held NUL bytes; they were read with blanks in their place");
}

void SdifImporter::recordPass(SdifReader& reader) {
    while (reader.readRecord()) {
        try {
            handle(reader);
        } catch (const db::DbError& e) {
            throw ImportError(m_path, reader.current().lineNumber(), e.what());
        }
    }
}

void SdifImporter::handle(SdifReader& reader) {
    const SdifRecord& record = reader.current();
    const std::string_view code = record.code();
    if (code == "C1")
        handleC1(record);
    else if (code == "D0")
        handleD0(reader);
    else if (code == "E0")
        handleE0(record);
    else if (code == "F0")
        handleF0(record);
    else if (code == "G0")
        handleG0(reader);
    else if (code != "A0" && code != "B1" && code != "D3")
        summary().passOver(PassOver::RecordNotUsed, {});
}

void SdifImporter::handleC1(const SdifRecord& c1) {
    m_fileClubCode = text::trimBlanks(SdifFields::clubFromTeamCode(c1).club);
    const ResolvedClub club = m_frame->resolveClub(m_fileClubCode);
    m_clubCode = club.code;
    m_clubKey = club.key;
    if (m_clubs.findKey(m_fileClubCode) == 0) {
        m_relayMode = false;
        m_legCounter = 0;
        m_relayKey = 0;
    }
    // A new club starts a new swimmer: two swimmers of one name in consecutive clubs are two people.
    m_previousD0Name.clear();
    m_lastName.reset();
    m_found = false;
    m_lastSwim.reset();
    m_lastDeferred = false;
}

void SdifImporter::handleD0(SdifReader& reader) {
    const SdifRecord d0 = reader.current();
    const double fraction = reader.fraction();
    if (const std::string_view rawName = d0.raw(sdif::D0::name); rawName != m_previousD0Name) {
        // A swimmer's USS ID is the D3 that directly follows the swimmer's first D0.
        m_previousD0Name = rawName;
        m_previousD0Text = text::trimBlanks(d0.text(sdif::D0::name));
        m_ussId.clear();
        if (reader.peekRecord() && reader.current().is("D3"))
            m_ussId = reader.current().text(sdif::D3::ussId);
    }
    m_lastSwim.reset();
    m_lastDeferred = false;
    m_relayMode = false;
    m_relayKey = 0;
    if (m_clubKey <= 0 && !m_options.ignoreClubs) {
        passOver(PassOver::ClubNotKnown);
        return;
    }
    m_legCounter = 0;
    handleSwimmer(d0, m_previousD0Text, fraction);
}

bool SdifImporter::isSwimEvent(const SdifRecord& d0) const {
    const long stroke = SdifFields::number(d0.raw(sdif::D0::stroke));
    return stroke >= db::StrokeKey::Free && stroke <= db::StrokeKey::IM &&
           SdifFields::number(d0.raw(sdif::D0::distance)) > 0;
}

void SdifImporter::handleSwimmer(const SdifRecord& d0, const std::string& name, double fraction) {
    m_frame->interaction().progress(name, fraction);
    const UssNumber uss = SdifFields::ussNumber(d0.text(sdif::D0::ussNumber));
    if (m_options.requireLsc && uss.lsc != m_options.lsc) {
        passOver(PassOver::OtherLsc);
        m_lastName = name;
        m_found = false;
        m_lastEntry.reset();
        return;
    }
    // Records that cannot give a swim (diving rows, entries without results, disqualified swims)
    // are passed over before the swimmer is looked up, so that nobody is added for them.
    if (!isSwimEvent(d0)) {
        passOver(PassOver::NotASwim);
        return;
    }
    // The time is chosen once: the swim is stored with it.
    const std::optional<StoredSwim> swim = swimOf(d0);
    if (!swim) {
        passOver(PassOver::NoTime);
        return;
    }
    if (m_lastName && *m_lastName == name) {
        if (m_found) {
            m_lastSwim = storeSwim(d0, *swim, m_swimmerKey, m_birthday, m_clubKey);
        } else {
            // Waits for the entry of the swimmer's first record; without one (that record was of
            // another LSC) it waits for nothing.
            m_deferred.add(d0, m_lastEntry.value_or(noEntry), m_clubKey);
            m_lastDeferred = true;
        }
        return;
    }
    m_lastName = name;
    m_found = false;
    m_lastEntry.reset();
    const SdifName parts = SdifFields::splitName(name, true);
    // Without a comma the name has no parts to find, add or match a swimmer by; looked up, its empty
    // last name would find the relay team rows that have none.
    if (!parts.hasComma) {
        passOver(PassOver::NameWithoutComma);
        m_lastName.reset();
        return;
    }
    people::SwimmerFacts facts = factsOf(d0, sdif::D0::birthDate, sdif::D0::sex);
    facts.initials = uss.initials;
    // The 14-character ID of the D3 when there is one, otherwise the D0's own number.
    facts.ussId = m_ussId.empty() ? text::trimBlanks(d0.text(sdif::D0::ussNumber)) : text::trimBlanks(m_ussId);
    std::string initials = uss.initials;
    bool found = false;
    db::RecordSet row =
        m_swimmers.findSwimmer(parts.last, parts.first, m_clubCode, initials, uss.birthCode, m_ussId, found, facts);
    if (found) {
        m_found = true;
        m_swimmerKey = static_cast<db::Key>(row.integer("SwimmerKey"));
        m_birthday = row.date("Birthday");
        m_lastSwim = storeSwim(d0, *swim, m_swimmerKey, m_birthday, m_clubKey);
        return;
    }
    if (!m_options.addUnmatched) {
        const std::size_t entry = noteUnmatched(
            unmatchedEntry(name, m_clubCode, m_fileClubCode, facts),
            [this, last = parts.last, first = parts.first, club = m_clubCode, uss, ussId = m_ussId,
             facts]() -> std::optional<db::Key> {
                std::string initials = uss.initials;
                bool found = false;
                const db::RecordSet row =
                    m_swimmers.findSwimmer(last, first, club, initials, uss.birthCode, ussId, found, facts);
                return found ? std::optional(static_cast<db::Key>(row.integer("SwimmerKey"))) : std::nullopt;
            });
        m_deferred.add(d0, entry, m_clubKey);
        m_lastEntry = entry;
        m_lastDeferred = true;
        return;
    }
    m_swimmerKey =
        m_swimmers.addSwimmer(text::trimBlanks(parts.last), parts.first, m_clubKey, db::RegStatus::Registered, facts);
    ++summary().swimmersAddedRegistered;
    if (!facts.birthday.valid())
        ++summary().swimmersAddedWithoutBirthday;
    m_found = true;
    m_birthday = facts.birthday;
    m_lastSwim = storeSwim(d0, *swim, m_swimmerKey, m_birthday, m_clubKey);
}

std::size_t SdifImporter::noteUnmatched(UnmatchedEntry entry, Lookup lookup) {
    // One entry per swimmer and club, however often the swimmer's records come back.
    const auto [id, isNew] = m_frame->noteUnmatched(std::move(entry));
    if (isNew)
        m_unmatchedLookups[id] = std::move(lookup);
    return id;
}

void SdifImporter::finish() {
    m_deferred.clear();
}

std::optional<db::Key> SdifImporter::sameSwimmer(const UnmatchedEntry& entry) {
    const auto lookup = m_unmatchedLookups.find(entry.id);
    return lookup == m_unmatchedLookups.end() || !lookup->second ? std::nullopt : lookup->second();
}

std::optional<SdifImporter::StoredSwim> SdifImporter::swimOf(const SdifRecord& d0) const {
    const auto chosen = chooseD0(m_options.choice, d0);
    if (!chosen || !isSwimEvent(d0))
        return std::nullopt;
    StoredSwim swim;
    swim.strokeKey = static_cast<db::Key>(SdifFields::number(d0.raw(sdif::D0::stroke)));
    swim.distance = static_cast<int>(SdifFields::number(d0.raw(sdif::D0::distance)));
    swim.time = chosen->time;
    swim.attached = d0.at(sdif::D0::attachCode.column) == 'A';
    swim.swimType = chosen->swimType;
    swim.round = chosen->round;
    swim.courseKey = chosen->courseKey;
    return swim;
}

std::optional<SdifImporter::StoredSwim> SdifImporter::storeSwim(const SdifRecord& d0, db::Key swimmerKey,
                                                                const db::Date& birthday, db::Key clubKey) {
    const std::optional<StoredSwim> swim = swimOf(d0);
    if (!swim)
        return std::nullopt;
    return storeSwim(d0, *swim, swimmerKey, birthday, clubKey);
}

SdifImporter::StoredSwim SdifImporter::storeSwim(const SdifRecord& d0, StoredSwim swim, db::Key swimmerKey,
                                                 const db::Date& birthday, db::Key clubKey) {
    db::SwimRow row;
    row.strokeKey = swim.strokeKey;
    row.distance = swim.distance;
    row.courseKey = swim.courseKey;
    row.swimmerKey = swimmerKey;
    row.meetKey = m_meetKey;
    row.clubKey = clubKey;
    row.swimTime = swim.time;
    row.attached = swim.attached;
    row.age = ageAtMeet(birthday, d0);
    row.swimType = swim.swimType;
    row.splitEventKey = 0;
    swim.eventKey = m_events.add(row);
    if (!birthday.valid() && row.age > 0)
        swim.fileAge = row.age;
    ++summary().individualSwims;
    return swim;
}

// The stored birthday decides the age, as compute-ages would write it. A swimmer without one (many
// files give no birth date) keeps the age the file gives, so that the rankings can still place the
// swim: from the D0's birth date when it has one, else from its age column. A class such as "SR" in
// that column, or nothing, gives 0.
int SdifImporter::ageAtMeet(const db::Date& birthday, const SdifRecord& d0) const {
    if (!m_meetDate.valid())
        return 0;
    if (birthday.valid())
        return db::AgeGroup::calcAge(birthday, m_meetDate);
    if (const auto born = SdifFields::meetDate(d0.raw(sdif::D0::birthDate)); born && born->valid())
        return db::AgeGroup::calcAge(*born, m_meetDate);
    const std::string column = text::trimBlanks(d0.raw(sdif::D0::ageOrClass));
    const bool digits = !column.empty() && std::all_of(column.begin(), column.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    return digits ? static_cast<int>(SdifFields::number(column)) : 0;
}

void SdifImporter::handleE0(const SdifRecord& e0) {
    m_lastSwim.reset();
    m_lastDeferred = false;
    m_relayKey = 0;
    m_relayNames.clear();
    if (m_clubKey <= 0) {
        m_relayMode = false;
        passOver(PassOver::ClubNotKnown);
        return;
    }
    m_relayMode = true;
    m_legCounter = 0;
    const long stroke = SdifFields::number(e0.raw(sdif::E0::stroke));
    const long distance = SdifFields::number(e0.raw(sdif::E0::distance));
    if (!db::stroke::isRelay(static_cast<db::Key>(stroke)) || distance <= 0) {
        passOver(PassOver::NotASwim);
        return;
    }
    const auto chosen =
        TimeChoice::choose(m_options.choice, resultTime(e0, sdif::E0::prelimTime, sdif::E0::prelimCourse),
                           resultTime(e0, sdif::E0::finalsTime, sdif::E0::finalsCourse));
    if (!chosen) {
        passOver(PassOver::NoTime);
        return;
    }
    db::SwimRow row;
    row.strokeKey = static_cast<db::Key>(stroke);
    row.distance = static_cast<int>(distance);
    row.courseKey = m_meetCourse;
    row.swimmerKey = m_relayTeams.swimmerFor(m_clubKey, m_clubCode, summary());
    row.meetKey = m_meetKey;
    row.clubKey = m_clubKey;
    row.swimTime = chosen->time;
    row.attached = true;
    row.age = std::nullopt;
    row.swimType = chosen->swimType;
    m_relayKey = m_events.add(row);
    m_relayDistance = row.distance;
    m_relayStroke = row.strokeKey;
    m_relaySwimType = row.swimType;
    m_relayRound = chosen->round;
    ++summary().relaySwims;
}

void SdifImporter::handleF0(const SdifRecord& f0) {
    if (m_relayMode)
        m_relayNames.push_back(f0);
}

void SdifImporter::handleG0(SdifReader& reader) {
    if (m_relayMode) {
        if (m_relayKey == 0)
            passOver(PassOver::RelayNotStored);
        else
            relayLeg(reader.current());
        return;
    }
    individualSplits(reader);
}

void SdifImporter::relayLeg(const SdifRecord& g0) {
    // Files of prelims and finals list a relay's legs once per round; the legs are those of the
    // round whose time was stored, numbered in their own order.
    const char round = roundOf(g0);
    if (round != 0 && round != m_relayRound) {
        passOver(PassOver::LegOfOtherRound);
        return;
    }
    ++m_legCounter;
    if (m_legCounter > 4) {
        passOver(PassOver::LegBeyondFourth);
        return;
    }
    const std::string fullName = text::trimBlanks(g0.text(sdif::G0::name));
    // "* NO SWIMMER NAME *" and the like hold the place of a leg nobody is known for.
    if (!SdifFields::splitName(fullName, false).hasComma) {
        passOver(PassOver::LegNameWithoutComma);
        return;
    }
    const UssNumber uss = SdifFields::ussNumber(g0.text(sdif::G0::ussNumber));
    const people::SwimmerFacts facts = legFacts(fullName, uss);
    std::optional<db::SwimRow> leadOff = m_legCounter == 1 ? leadOffRow(g0) : std::nullopt;
    if (const auto key = legSwimmer(fullName, m_clubCode, uss, facts)) {
        storeLeg(m_relayKey, m_legCounter, *key, std::move(leadOff));
        return;
    }
    // A swimmer the file names only in relay legs is matched like any other swimmer not found, so
    // that no leg is lost; the leg waits for the matching.
    if (!m_options.addUnmatched) {
        const std::size_t entry = noteUnmatched(
            unmatchedEntry(fullName, m_clubCode, m_fileClubCode, facts),
            [this, fullName, club = m_clubCode, uss, facts] { return legSwimmer(fullName, club, uss, facts); });
        m_deferredLegs.push_back({entry, m_relayKey, m_legCounter, std::move(leadOff)});
        return;
    }
    const SdifName name = SdifFields::splitName(fullName, true);
    const db::Key added =
        m_swimmers.addSwimmer(text::trimBlanks(name.last), name.first, m_clubKey, db::RegStatus::Registered, facts);
    ++summary().swimmersAddedRegistered;
    if (!facts.birthday.valid())
        ++summary().swimmersAddedWithoutBirthday;
    storeLeg(m_relayKey, m_legCounter, added, std::move(leadOff));
}

std::optional<db::Key> SdifImporter::legSwimmer(const std::string& fullName, const std::string& clubCode,
                                                const UssNumber& uss, const people::SwimmerFacts& facts) {
    // The leg is looked up by its name as written and then, when that finds nobody, without a
    // middle initial: swimmers are stored without it (their D0 names lose it), so a leg swimmer
    // named "SMITH, JOHN A" would otherwise never be found.
    for (const bool dropInitial : {false, true}) {
        const SdifName name = SdifFields::splitName(fullName, dropInitial);
        if (dropInitial && name.first == SdifFields::splitName(fullName, false).first)
            break;
        std::string initials = uss.initials;
        bool found = false;
        const db::RecordSet row =
            m_swimmers.findSwimmer(name.last, name.first, clubCode, initials, uss.birthCode, facts.ussId, found, facts);
        if (found)
            return static_cast<db::Key>(row.integer("SwimmerKey"));
    }
    return std::nullopt;
}

std::optional<db::SwimRow> SdifImporter::leadOffRow(const SdifRecord& g0) {
    m_splits.loadLeg(g0);
    const auto leadOff = SplitTable::leadOffFor(m_relayDistance, m_splits.count());
    if (!leadOff || m_splits.at(leadOff->position) == 0)
        return std::nullopt;
    db::SwimRow lead;
    lead.strokeKey = m_relayStroke == db::StrokeKey::MedleyRelay ? db::StrokeKey::Back : db::StrokeKey::Free;
    lead.distance = leadOff->distance;
    lead.courseKey = m_meetCourse;
    lead.meetKey = m_meetKey;
    lead.clubKey = m_clubKey;
    lead.swimTime = m_splits.at(leadOff->position);
    lead.attached = true;
    lead.age = std::nullopt;
    lead.swimType = m_relaySwimType;
    lead.splitEventKey = m_relayKey;
    return lead;
}

void SdifImporter::storeLeg(db::Key relayKey, int legNumber, db::Key swimmerKey, std::optional<db::SwimRow> leadOff) {
    m_relay.addSwimmer(relayKey, swimmerKey, legNumber);
    ++summary().relayLegs;
    if (!leadOff)
        return;
    leadOff->swimmerKey = swimmerKey;
    m_frame->noteLeadOff(m_events.add(*leadOff));
    ++summary().leadOffs;
}

people::SwimmerFacts SdifImporter::legFacts(const std::string& legName, const UssNumber& uss) const {
    people::SwimmerFacts facts;
    for (const SdifRecord& f0 : m_relayNames) {
        if (text::trimBlanks(f0.text(sdif::F0::name)) != legName)
            continue;
        facts = factsOf(f0, sdif::F0::birthDate, sdif::F0::sex);
        facts.ussId = text::trimBlanks(f0.text(sdif::F0::ussId));
        break;
    }
    facts.initials = uss.initials;
    return facts;
}

void SdifImporter::individualSplits(SdifReader& reader) {
    // The whole list is read first, so that the G0 records that carry its later times are never
    // taken for a list of their own.
    const char round = roundOf(reader.current());
    const SplitList::Load load = m_splits.load(reader);
    if (m_clubKey > 0 && m_lastDeferred) {
        // The swimmer waits for the matching: so do the splits of the swim.
        DeferredSwims::Swim& deferred = m_deferred.last();
        const auto swim = swimOf(deferred.d0);
        if (!deferred.splits && swim && splitsFit(*swim, round, load))
            deferred.splits = m_splits;
        else if (deferred.splits)
            passOver(PassOver::SplitsWithoutSwim);
        return;
    }
    if (m_clubKey <= 0 || !m_found || !m_lastSwim || m_lastSwim->splitsStored) {
        passOver(PassOver::SplitsWithoutSwim);
        return;
    }
    if (!splitsFit(*m_lastSwim, round, load))
        return;
    storeSplits(m_splits, *m_lastSwim, m_swimmerKey, m_clubKey);
    m_lastSwim->splitsStored = true;
}

// Whether the list just read gives the splits of that swim: of its round, and ending at its time.
bool SdifImporter::splitsFit(const StoredSwim& swim, char round, SplitList::Load load) {
    // The splits of the round whose time was not stored belong to another swim.
    if (round != 0 && round != swim.round) {
        passOver(PassOver::SplitsOfOtherRound);
        return false;
    }
    if (load == SplitList::Load::Short)
        passOver(PassOver::SplitRecordsMissing);
    const int n = m_splits.count();
    if (n > SplitList::kCapacity)
        passOver(PassOver::SplitsBeyond70);
    if (hundredths(m_splits.at(n)) != hundredths(swim.time)) {
        passOver(PassOver::SplitsNotMatching);
        return false;
    }
    return true;
}

void SdifImporter::storeSplits(const SplitList& splits, const StoredSwim& swim, db::Key swimmerKey, db::Key clubKey) {
    const auto toStore = SplitTable::splitsFor(swim.distance, swim.strokeKey, splits.count());
    if (toStore.empty()) {
        passOver(PassOver::SplitsNotInTable);
        return;
    }
    for (const SplitToStore& split : toStore) {
        const double time = splits.at(split.position);
        // A split the file left blank is no time.
        if (time <= 0)
            continue;
        db::SwimRow row;
        row.strokeKey = split.strokeKey;
        row.distance = split.distance;
        row.courseKey = m_meetCourse;
        row.swimmerKey = swimmerKey;
        row.meetKey = m_meetKey;
        row.clubKey = clubKey;
        row.swimTime = time;
        row.attached = swim.attached;
        // Splits carry no age, except the file's one for a swimmer without a birthday, so that the
        // rankings can place them as they place the swim.
        row.age = swim.fileAge;
        row.swimType = swim.swimType;
        row.splitEventKey = swim.eventKey;
        m_events.add(row);
        ++summary().splits;
    }
}

void SdifImporter::storeMatchedAtClose(const std::vector<MatchedPair>& pairs) {
    for (const MatchedPair& pair : pairs) {
        const db::Key key = pair.swimmerKey;
        const std::size_t entry = pair.entry.id;
        // By key alone: a swimmer added with club key 0 is not seen by the look-ups joined with clubs.
        const db::RecordSet swimmer =
            m_db.openRecord("SELECT Birthday, ClubKey FROM Swimmers WHERE SwimmerKey = ?1", key);
        if (swimmer.eof())
            continue;
        const db::Date birthday = swimmer.date("Birthday");
        const auto swimmerClub = static_cast<db::Key>(swimmer.integer("ClubKey"));
        // An assigned swimmer's swims go under the swimmer's club; those Close gives a swimmer keep
        // the club they were read under, as with "add unmatched", even when one swimmer stands for
        // entries of two clubs.
        const bool ownClub = m_frame->addedAtClose(pair.entry);
        for (const DeferredSwims::Swim& deferred : m_deferred.take(entry)) {
            const db::Key clubKey = ownClub ? deferred.clubKey : swimmerClub;
            try {
                const auto swim = storeSwim(deferred.d0, key, birthday, clubKey);
                if (swim && deferred.splits)
                    storeSplits(*deferred.splits, *swim, key, clubKey);
            } catch (const db::DbError& e) {
                throw ImportError(m_path, deferred.d0.lineNumber(), e.what());
            }
        }
        for (DeferredLeg& leg : m_deferredLegs) {
            if (leg.stored || leg.entry != entry)
                continue;
            leg.stored = true;
            storeLeg(leg.relayKey, leg.legNumber, key, leg.leadOff);
        }
    }
}

} // namespace wavelog::import
