/*
 * Drives the manual matching of unmatched imported entries to stored swimmers. The list methods
 * refill one shared candidate vector from a Swimmers query. assign ties an entry to a chosen
 * swimmer and removes it from m_entries, and close adds every remaining entry as an Unmatched
 * swimmer. In SDIF mode the pairs are collected in m_matched and passed to setMatched at close,
 * while in meet-file mode each pair goes to addSwEvents at once. close runs once, after which
 * assign refuses.
 */
#include "import/MatchingSession.h"

#include "db/Codes.h"
#include "db/Schema.h"
#include "db/dBase.h"
#include "people/Clubs.h"
#include "people/Swimmers.h"
#include "text/TextCase.h"

namespace wavelog::import {

MatchingSession::MatchingSession(db::dBase& db, MatchMode mode, std::vector<UnmatchedEntry> entries)
    : m_db(&db), m_mode(mode), m_entries(std::move(entries)) {}

// Only the SDIF callback is set, so m_addSwEvents stays empty in this mode.
MatchingSession MatchingSession::forSdif(db::dBase& db, std::vector<UnmatchedEntry> entries, SetMatched setMatched) {
    MatchingSession session(db, MatchMode::Sdif, std::move(entries));
    session.m_setMatched = std::move(setMatched);
    return session;
}

// Only the meet-file callback is set, so m_setMatched stays empty and close hands no matched list
// over.
MatchingSession MatchingSession::forMeetFile(db::dBase& db, std::vector<UnmatchedEntry> entries,
                                             AddSwEvents addSwEvents) {
    MatchingSession session(db, MatchMode::MeetFile, std::move(entries));
    session.m_addSwEvents = std::move(addSwEvents);
    return session;
}

void MatchingSession::list(db::RecordSet rows) {
    m_candidates.clear();
    // The candidate line is built as "Lastname, Firstname ClubCode" from each row, in the order
    // the query returns them.
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        m_candidates.push_back({static_cast<db::Key>(rows.integer("SwimmerKey")),
                                rows.text("Lastname") + ", " + rows.text("Firstname") + " " + rows.text("ClubCode")});
}

void MatchingSession::click(std::size_t entryIndex) {
    // A bad index leaves the current candidate list as it is.
    if (entryIndex >= m_entries.size())
        return;
    people::Swimmers swimmers(*m_db);
    list(swimmers.findLastNames(m_entries[entryIndex].clicked().last));
}

void MatchingSession::partial(const std::string& beginning) {
    people::Swimmers swimmers(*m_db);
    list(swimmers.fuzzyLastNames(beginning));
}

std::optional<std::size_t> MatchingSession::showClub(std::size_t entryIndex) {
    if (entryIndex >= m_entries.size())
        return std::nullopt;
    const EntryParts parts = m_entries[entryIndex].forClub();
    people::Swimmers swimmers(*m_db);
    list(swimmers.findByClub(parts.club));
    const std::string letter = text::toUpper(text::leftChars(parts.last, 1));
    // The scan picks the first line whose first character is not below the letter, compared
    // case-insensitively. For example, with the letter "M" and lines "ADAMS…", "BAKER…", "MOORE…",
    // index 2 is returned, and if every line is below "M" the result is nullopt.
    for (std::size_t i = 0; i < m_candidates.size(); ++i)
        if (text::compareNoCase(text::leftChars(m_candidates[i].line, 1), letter) >= 0)
            return i;
    return std::nullopt;
}

std::string MatchingSession::assignQuestion(std::size_t entryIndex, db::Key swimmerKey) {
    if (entryIndex >= m_entries.size())
        return {};
    // By key alone: a swimmer whose club is not in the Clubs table can be chosen as well.
    const db::RecordSet row =
        m_db->openRecord("SELECT Firstname, Lastname FROM Swimmers WHERE SwimmerKey = ?1", swimmerKey);
    if (row.eof())
        return {};
    // The "\r" splits the question into two lines for the message box.
    return "Store events for " + m_entries[entryIndex].text() + "\r" + "as " + row.text("Firstname") + " " +
           row.text("Lastname");
}

bool MatchingSession::assign(std::size_t entryIndex, db::Key swimmerKey) {
    // After close every entry is already handled, so assign refuses.
    if (m_closed || entryIndex >= m_entries.size())
        return false;
    const db::RecordSet row = m_db->openRecord("SELECT Nickname FROM Swimmers WHERE SwimmerKey = ?1", swimmerKey);
    if (row.eof())
        return false;
    const UnmatchedEntry& entry = m_entries[entryIndex];
    // Only a blank nickname is overwritten. The entry's upper-cased first name is cut to the
    // Nickname column's size.
    if (text::trimBlanks(row.text("Nickname")).empty()) {
        const std::string first = text::toUpper(entry.clicked().first);
        m_db->execute("UPDATE Swimmers SET Nickname = ?1 WHERE SwimmerKey = ?2",
                      text::leftChars(first, static_cast<std::size_t>(db::Schema::textSize("Swimmers", "Nickname"))),
                      swimmerKey);
    }
    if (m_mode == MatchMode::Sdif) {
        m_matched.push_back({swimmerKey, entry});
    } else if (!m_addSwEvents || !m_addSwEvents({swimmerKey, entry})) {
        return false;
    }
    // Erasing shifts every later entry down by one, so indices the caller holds past this one
    // change.
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(entryIndex));
    return true;
}

std::string MatchingSession::fileClub(const UnmatchedEntry& entry) {
    // The result is empty when the file's code is the same as the mapped club.
    return entry.fileClub == entry.club ? std::string() : entry.fileClub;
}

std::string MatchingSession::closeQuestion() {
    return "Some swimmers are still unmatched.\rDo you want to skip them for now?";
}

long MatchingSession::close() {
    // A second close adds nothing and returns 0, with no callback called again.
    if (m_closed)
        return 0;
    m_closed = true;
    people::Swimmers swimmers(*m_db);
    long added = 0;
    for (const UnmatchedEntry& entry : m_entries) {
        const EntryParts parts = entry.forClose();
        // Relay team entries of meet files name the club as the first name; they are no swimmers.
        if (entry.namesItsClub()) {
            ++m_passedOver;
            continue;
        }
        db::Key key = sameAsAdded(entry);
        if (key == 0) {
            const people::SwimmerFacts& known = entry.facts;
            // The club key is looked up from the entry's club code, and the file's facts go into
            // the new row.
            key = swimmers.addSwimmer(text::trimBlanks(parts.last), parts.first, swimmers.clubs().findKey(parts.club),
                                      db::RegStatus::Unmatched, known);
            // Recording the key lets a later entry in this same loop be tied to this swimmer
            // through sameAsAdded.
            m_addedKeys.insert(key);
            ++added;
            ++m_added;
            if (!known.birthday.valid())
                ++m_addedWithoutBirthday;
        }
        m_closedEntries.insert(entry.id);
        if (m_mode == MatchMode::Sdif)
            m_matched.push_back({key, entry});
        else if (m_addSwEvents)
            m_addSwEvents({key, entry});
    }
    m_entries.clear();
    // The list handed over holds the pairs from earlier assign calls as well as those made by
    // close.
    if (m_mode == MatchMode::Sdif && m_setMatched)
        m_setMatched(m_matched);
    return added;
}

db::Key MatchingSession::sameAsAdded(const UnmatchedEntry& entry) const {
    // Without a look-up, or before this close has added anyone, the look-up is not called.
    if (!m_findSame || m_addedKeys.empty())
        return 0;
    const std::optional<db::Key> found = m_findSame(entry);
    // A swimmer found who was not added by this close yields 0, so a new row is added instead.
    return found && m_addedKeys.count(*found) > 0 ? *found : 0;
}

} // namespace wavelog::import
