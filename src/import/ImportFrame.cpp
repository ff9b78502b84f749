#include "import/ImportFrame.h"

#include "db/Codes.h"
#include "db/dBase.h"
#include "import/ClubAliasSession.h"
#include "import/ClubChoice.h"
#include "import/FileAge.h"
#include "import/FileMeetNames.h"
#include "import/ImportFormat.h"
#include "import/ImportInteraction.h"
#include "import/MatchingSession.h"
#include "text/TextCase.h"

#include <algorithm>
#include <utility>

namespace wavelog::import {

ImportFrame::ImportFrame(db::dBase& db, const ImportOptions& options, ImportInteraction& interaction)
    : m_db(db), m_options(options), m_interaction(interaction), m_meets(db), m_clubs(db) {}

ImportSummary ImportFrame::run(ImportFormat& format) {
    const FileMeet meet = format.prepare(*this);
    noteCourse(format);
    if (!findOrAddMeet(meet))
        return m_summary;
    m_interaction.meetChosen(text::trimBlanks(m_options.meetName), meet.date);
    const bool meetWasEmpty = !FileAge::meetHoldsRows(m_db, m_meetKey);
    chooseClubs(format);
    format.storeRecords(*this);
    matchUnmatched(format);
    format.finish();
    fillLeadOffAges(meetWasEmpty);
    for (const auto& problem : format.problems())
        m_interaction.warning(problem);
    m_interaction.progress({}, 1.0);
    return m_summary;
}

// In a meet that held nothing before, the lead-offs this import stored are all the meet has; a meet
// imported into again may hold earlier lead-offs that the swims of this file give an age to.
void ImportFrame::fillLeadOffAges(bool meetWasEmpty) {
    if (meetWasEmpty)
        FileAge::fillLeadOffs(m_db, m_leadOffs);
    else
        FileAge::fillLeadOffs(m_db, m_meetKey);
}

// A course chosen against the file's own is said: the user may have chosen it by mistake, and the
// formats differ in what it changes.
void ImportFrame::noteCourse(const ImportFormat& format) {
    const std::string fileCourse = text::toUpper(text::trimBlanks(format.heading().course));
    const std::string chosen = db::course::name(m_options.courseKey);
    if (fileCourse.empty() || chosen.empty() || fileCourse == chosen)
        return;
    m_interaction.message(
        "the course chosen (" + chosen + ") differs from the file's (" + fileCourse + "): " +
        (format.swimsTakeChosenCourse()
             ? "every swim is stored as " + chosen
             : "the meet is stored as " + fileCourse + ", and each swim with the course its time carries in the file"));
}

bool ImportFrame::findOrAddMeet(const FileMeet& meet) {
    // A meet stored under the name the file itself gives is this meet, whatever name is typed now;
    // so is a meet stored under a typed name from this file before.
    const std::string fileName = text::trimBlanks(meet.name);
    db::Key fileMeet = 0;
    if (!fileName.empty()) {
        fileMeet = m_meets.findStored(fileName, meet.date, meet.courseKey);
        if (fileMeet == 0)
            fileMeet = FileMeetNames::find(m_db, fileName, meet.date, meet.courseKey);
    }
    if (fileMeet != 0 && !m_interaction.continueDuplicateMeetWith(storedSwims(m_db, fileMeet))) {
        m_summary.meetKey = fileMeet;
        m_summary.stoppedAtDuplicate = true;
        return false;
    }
    bool isNew = false;
    // The meet is stored with the name and location as typed (the file's when none was typed).
    const std::string name = text::trimBlanks(m_options.meetName);
    m_meetKey = m_meets.findKey(name, text::trimBlanks(m_options.location), meet.date, m_options.courseKey, isNew,
                                m_options.meetTypeKey);
    m_summary.meetKey = m_meetKey;
    m_summary.meetIsNew = isNew;
    if (!isNew && fileMeet == 0 && !m_interaction.continueDuplicateMeetWith(storedSwims(m_db, m_meetKey))) {
        m_summary.stoppedAtDuplicate = true;
        return false;
    }
    if (meet.storesCourse)
        m_meets.setCourse(meet.courseKey);
    if (isNew && !fileName.empty() && text::leftChars(fileName, 30) != text::leftChars(name, 30))
        FileMeetNames::remember(m_db, m_meetKey, fileName);
    return true;
}

void ImportFrame::chooseClubs(ImportFormat& format) {
    m_summary.unknownClubsStoredWithoutClub = m_options.ignoreClubs;
    std::vector<FileClub> unknown = format.unknownClubs(m_clubs);
    if (unknown.empty())
        return;
    if (m_options.addClubs) {
        // Every club the file names, visiting teams of other districts too: their swimmers are
        // then stored like the district's own. A file that names a club by its code alone gives
        // it that code as its name.
        for (FileClub& club : unknown) {
            if (club.details.name.empty())
                club.details.name = club.details.code;
            m_clubs.addClub(club.details);
            ++m_summary.clubsAdded;
        }
        return;
    }
    // Visiting clubs of other districts are offered too, by name, so that the user can map or add
    // them; left unchosen, their swimmers are passed over.
    std::vector<std::string> codes;
    std::vector<people::NewClub> described;
    for (const FileClub& club : unknown) {
        codes.push_back(club.details.code);
        described.push_back(club.details);
    }
    ClubAliasSession session(std::move(codes), m_clubs.codes());
    session.setFileClubs(std::move(described));
    for (const FileClub& club : unknown)
        if (!club.lsc.empty() && club.lsc != m_options.lsc)
            session.setOtherDistrict(club.details.code, club.lsc);
    m_aliases = ClubChoice::run(m_db, m_clubs, m_interaction, session, m_summary);
}

ResolvedClub ImportFrame::resolveClub(const std::string& fileCode) {
    ResolvedClub club{fileCode, m_clubs.findKey(fileCode)};
    if (club.key != 0)
        return club;
    // UN, chosen for a code, is a club like any other: the club choice has added it where missing.
    club.code = m_aliases.lookup(fileCode);
    club.key = club.code == AliasTable::none ? 0 : m_clubs.findKey(club.code);
    return club;
}

namespace {

// What UnmatchedEntry::sameSwimmerAs compares, as one text: each part with its length before it, so
// that no two different entries give the same text.
std::string sameSwimmerKey(const UnmatchedEntry& entry) {
    std::string key = std::to_string(static_cast<int>(entry.mode)) + ' ' + std::to_string(entry.athleteNumber);
    for (const std::string* part : {&entry.first, &entry.last, &entry.club})
        key += ' ' + std::to_string(part->size()) + ':' + *part;
    return key;
}

} // namespace

std::pair<std::size_t, bool> ImportFrame::noteUnmatched(UnmatchedEntry entry) {
    // Found by key, not by a walk over the entries: a file of thousands of unknown swimmers would
    // otherwise compare each new one with every one before it.
    const auto [found, isNew] = m_unmatchedIds.try_emplace(sameSwimmerKey(entry), m_unmatched.size());
    if (isNew) {
        entry.id = m_unmatched.size();
        m_unmatched.push_back(std::move(entry));
        return {m_unmatched.back().id, true};
    }
    const auto same = m_unmatched.begin() + static_cast<std::ptrdiff_t>(found->second);
    people::SwimmerFacts& known = same->facts;
    if (!known.birthday.valid())
        known.birthday = entry.facts.birthday;
    for (auto [field, value] :
         {std::pair{&known.sex, &entry.facts.sex}, std::pair{&known.initials, &entry.facts.initials},
          std::pair{&known.ussId, &entry.facts.ussId}})
        if (field->empty())
            *field = *value;
    return {same->id, false};
}

bool ImportFrame::addedAtClose(const UnmatchedEntry& entry) const {
    return m_matching && m_matching->addedAtClose(entry);
}

void ImportFrame::matchUnmatched(ImportFormat& format) {
    // The session takes the entries over: a file of thousands of unknown swimmers holds them once.
    MatchingSession session =
        format.matchMode() == MatchMode::Sdif
            ? MatchingSession::forSdif(
                  m_db, std::move(m_unmatched),
                  [&format](const std::vector<MatchedPair>& pairs) { format.storeMatchedAtClose(pairs); })
            : MatchingSession::forMeetFile(m_db, std::move(m_unmatched),
                                           [&format](const MatchedPair& pair) { return format.storeMatched(pair); });
    m_unmatchedIds.clear();
    session.setFindSame([&format](const UnmatchedEntry& entry) { return format.sameSwimmer(entry); });
    m_matching = &session;
    m_interaction.matchSwimmers(session);
    session.close();
    m_matching = nullptr;
    m_summary.swimmersAddedUnmatched += session.added();
    m_summary.swimmersAddedWithoutBirthday += session.addedWithoutBirthday();
    if (session.passedOver() > 0)
        m_summary.passOver(PassOver::UnmatchedNotAdded, {}, session.passedOver());
}

} // namespace wavelog::import
