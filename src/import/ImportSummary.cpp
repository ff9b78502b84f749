/*
 * Turns an ImportSummary into the report that the front ends show. It builds label/value lines for
 * what was stored, totals the passed-over counts and groups them by club. storedSwims counts a
 * stored meet's Events rows.
 */
#include "import/ImportSummary.h"

#include "db/dBase.h"

#include <algorithm>

namespace wavelog::import {

std::vector<SummaryLine> storedLines(const ImportSummary& s) {
    const auto number = [](long n) { return std::to_string(n); };
    std::vector<SummaryLine> lines = {
        {"Individual swims", number(s.individualSwims)},
        {"Relay swims", number(s.relaySwims)},
        {"Relay legs", number(s.relayLegs)},
        {"Lead-off rows", number(s.leadOffs)},
        {"Splits", number(s.splits)},
        {"Swimmers added", number(s.swimmersAddedRegistered) + " registered, " + number(s.swimmersAddedUnmatched) +
                               " unmatched (and " + number(s.relayTeamsAdded) + " relay team rows)"},
    };
    // The birthday line only appears when at least one swimmer was added, so a summary with no
    // added swimmers shows no "0 of 0".
    if (s.swimmersAddedRegistered + s.swimmersAddedUnmatched > 0)
        lines.push_back({"Without a birthday", number(s.swimmersAddedWithoutBirthday) +
                                                   " of the swimmers added (their swims keep the file's age)"});
    // Without storedAnything the import is rolled back, so the clubs added would not survive and
    // are not reported.
    if (s.clubsAdded > 0 && s.storedAnything())
        lines.push_back({clubsAddedLabel, number(s.clubsAdded)});
    if (s.recordsWithNulBytes > 0)
        lines.push_back({"NUL bytes", number(s.recordsWithNulBytes) + " records, read with blanks in their place"});
    return lines;
}

// Keys are (club, reason), so this sums one reason across every club.
long ImportSummary::passedOverCount(PassOver reason) const {
    long count = 0;
    for (const auto& [key, n] : passedOver)
        count += key.second == reason ? n : 0;
    return count;
}

long ImportSummary::passedOverTotal() const {
    long count = 0;
    for (const auto& entry : passedOver)
        count += entry.second;
    return count;
}

// The map orders keys by club and then by reason, so each club's entries are adjacent and a new
// group starts only when the club changes.
std::vector<PassedOverGroup> passedOverByClub(const ImportSummary& s) {
    std::vector<PassedOverGroup> groups;
    for (const auto& [key, count] : s.passedOver) {
        if (groups.empty() || groups.back().club != key.first)
            groups.push_back({key.first, {}});
        groups.back().reasons.emplace_back(count, passOverText(key.second));
    }
    // The map sorts the empty code first: records of no club come last, after the clubs.
    if (!groups.empty() && groups.front().club.empty())
        std::rotate(groups.begin(), groups.begin() + 1, groups.end());
    return groups;
}

long storedSwims(db::dBase& db, db::Key meetKey) {
    // This counts every Events row that carries the meet's key.
    return static_cast<long>(db::asInt(db.scalar("SELECT count(*) FROM Events WHERE MeetKey = ?1", meetKey)));
}

} // namespace wavelog::import
