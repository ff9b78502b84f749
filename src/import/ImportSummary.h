// What an import stored and what it passed over, for the closing report of the dialog or the
// command line.
#pragma once

#include "db/Value.h"
#include "import/PassOver.h"

#include <map>
#include <string>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::import {

struct ImportSummary {
    db::Key meetKey = 0;
    bool meetIsNew = false;
    // The duplicate-meet question was answered No: nothing of the file was stored.
    bool stoppedAtDuplicate = false;
    // Set when the file was refused as a whole ("Not a USS SDI File"); holds that message.
    std::string refusal;

    long individualSwims = 0;
    long relaySwims = 0;
    long relayLegs = 0;
    long leadOffs = 0;
    long splits = 0;
    long swimmersAddedRegistered = 0;
    long swimmersAddedUnmatched = 0;
    long relayTeamsAdded = 0;
    // Swimmers added (registered or unmatched) for whom the file gave no birth date: their swims
    // carry the age the file gives, and compute-ages cannot recompute it.
    long swimmersAddedWithoutBirthday = 0;
    long clubsAdded = 0;          // clubs the file named that the district did not know (add-clubs option)
    long recordsWithNulBytes = 0; // records read with blanks in place of NUL bytes

    // Count of records or entries passed over, by the club code the file gives them (empty for
    // records of no club) and reason.
    std::map<std::pair<std::string, PassOver>, long> passedOver;
    // The file's clubs whose swimmers were passed over for want of a club ("HIL Hilltop Hurricanes",
    // "VIS Visiting Sharks (LSC MA)"), in the order first met.
    std::vector<std::string> clubsPassedOver;
    // How many of those carry another district's LSC.
    long otherDistrictClubs = 0;
    // Their swimmers were stored without a club (SDIF's option for regional or zone teams); only
    // their relays were passed over.
    bool unknownClubsStoredWithoutClub = false;

    void passOver(PassOver reason, const std::string& club, long count = 1) { passedOver[{club, reason}] += count; }
    // Passed over for that reason, in every club's records.
    long passedOverCount(PassOver reason) const;
    long passedOverTotal() const;
    // Whether any row was written for the file's results or people.
    bool storedAnything() const {
        return individualSwims + relaySwims + relayLegs + leadOffs + splits + swimmersAddedRegistered +
                   swimmersAddedUnmatched + relayTeamsAdded >
               0;
    }
};

// The label of the clubs-added line, which a front end leaves out when the import is sure to be
// rolled back.
inline constexpr const char* clubsAddedLabel = "Clubs added";

// One line of what an import stored, as the front ends show it: "Splits" and "12".
struct SummaryLine {
    std::string label;
    std::string value;
};

// The rows an import stores, line by line, in the order both front ends show them: swims, relay
// swims, legs, lead-offs, splits, swimmers added (and, when any were, how many of them without a
// birthday), and, when there were any, the clubs added (not when nothing else is stored: such an
// import is rolled back, clubs and all) and the records read with blanks for NUL bytes. The
// passed-over reasons are in summary.passedOver.
std::vector<SummaryLine> storedLines(const ImportSummary& summary);

// What an import passed over in the records of one club of the file, reason by reason.
struct PassedOverGroup {
    std::string club;                                  // the file's code; empty for records of no club
    std::vector<std::pair<long, std::string>> reasons; // count and the reason's text
};

// The passed-over counts grouped by club as both front ends show them: the clubs by code, then the
// records of no club.
std::vector<PassedOverGroup> passedOverByClub(const ImportSummary& summary);

// The swims (individual and relay) a stored meet holds, for the duplicate-meet question.
long storedSwims(db::dBase& db, db::Key meetKey);

} // namespace wavelog::import
