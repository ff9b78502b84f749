#include "import/ImportSummary.h"

#include "db/dBase.h"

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
    if (s.swimmersAddedRegistered + s.swimmersAddedUnmatched > 0)
        lines.push_back({"Without a birthday", number(s.swimmersAddedWithoutBirthday) +
                                                   " of the swimmers added (their swims keep the file's age)"});
    if (s.clubsAdded > 0)
        lines.push_back({"Clubs added", number(s.clubsAdded)});
    if (s.recordsWithNulBytes > 0)
        lines.push_back({"NUL bytes", number(s.recordsWithNulBytes) + " records, read with blanks in their place"});
    return lines;
}

long storedSwims(db::dBase& db, db::Key meetKey) {
    return static_cast<long>(db::asInt(db.scalar("SELECT count(*) FROM Events WHERE MeetKey = ?1", meetKey)));
}

} // namespace wavelog::import
