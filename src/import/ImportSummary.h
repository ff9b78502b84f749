// What an import stored and what it passed over, for the closing report of the dialog or the
// command line.
#pragma once

#include "db/Value.h"

#include <map>
#include <string>
#include <vector>

namespace wavelog::db {
class dBase;
}

namespace wavelog::import {

// Reasons for passing a record or entry over, as the summary shows them.
namespace passOver {
inline constexpr const char* clubNotKnown = "club neither known nor aliased";
inline constexpr const char* otherLsc = "swimmer of another LSC";
inline constexpr const char* noTime = "no valid time with a valid course";
inline constexpr const char* notASwim = "not a swim event (stroke or distance)";
inline constexpr const char* nameWithoutComma = "swimmer name without a comma";
inline constexpr const char* legSwimmerNotFound = "relay leg swimmer not found";
inline constexpr const char* relayNotStored = "relay leg of a relay not stored";
inline constexpr const char* legBeyondFourth = "relay leg beyond the fourth";
inline constexpr const char* legNameWithoutComma = "relay leg name without a comma";
inline constexpr const char* legOfOtherRound = "relay leg of the round whose time was not stored";
inline constexpr const char* splitsOfOtherRound = "splits of the round whose time was not stored";
inline constexpr const char* splitsWithoutSwim = "split record without a stored swim";
inline constexpr const char* splitsNotMatching = "splits whose last time differs from the swim";
inline constexpr const char* splitsNotInTable = "split count not used for that distance";
inline constexpr const char* splitRecordsMissing = "split records announced but missing";
inline constexpr const char* splitsBeyond70 = "split times beyond the 70th";
inline constexpr const char* recordNotUsed = "record type not used";
inline constexpr const char* unmatchedNotAdded = "unmatched entry not added (club code equals first name)";
} // namespace passOver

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

    // Count of records or entries passed over, by reason.
    std::map<std::string, long> passedOver;
    // The file's clubs whose swimmers were passed over for want of a club ("HIL Hilltop Hurricanes",
    // "VIS Visiting Sharks (LSC MA)"), in the order first met.
    std::vector<std::string> clubsPassedOver;
    // How many of those carry another district's LSC.
    long otherDistrictClubs = 0;

    void passOver(const std::string& reason, long count = 1) { passedOver[reason] += count; }
    long passedOverCount(const std::string& reason) const {
        const auto it = passedOver.find(reason);
        return it == passedOver.end() ? 0 : it->second;
    }
    // Whether any row was written for the file's results or people.
    bool storedAnything() const {
        return individualSwims + relaySwims + relayLegs + leadOffs + splits + swimmersAddedRegistered +
                   swimmersAddedUnmatched + relayTeamsAdded >
               0;
    }
};

// One line of what an import stored, as the front ends show it: "Splits" and "12".
struct SummaryLine {
    std::string label;
    std::string value;
};

// The rows an import stores, line by line, in the order both front ends show them: swims, relay
// swims, legs, lead-offs, splits, swimmers added (and, when any were, how many of them without a
// birthday), and, when there were any, the clubs added and the
// records read with blanks for NUL bytes. The passed-over reasons are in summary.passedOver.
std::vector<SummaryLine> storedLines(const ImportSummary& summary);

// The swims (individual and relay) a stored meet holds, for the duplicate-meet question.
long storedSwims(db::dBase& db, db::Key meetKey);

} // namespace wavelog::import
