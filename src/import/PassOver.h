// Why an import passed a record, an athlete or an entry over, and the one text of each reason that
// the summary of both front ends shows.
#pragma once

namespace wavelog::import {

enum class PassOver {
    ClubNotKnown,
    OtherLsc,
    NoTime,
    NotASwim,
    NameWithoutComma,
    LegSwimmerNotFound,
    RelayNotStored,
    LegBeyondFourth,
    LegNameWithoutComma,
    LegOfOtherRound,
    SplitsOfOtherRound,
    SplitsWithoutSwim,
    SplitsNotMatching,
    SplitsNotInTable,
    SplitRecordsMissing,
    SplitsBeyond70,
    RecordNotUsed,
    UnmatchedNotAdded,
    // Meet files only.
    RelayTeamOtherLsc,
    NotASwimmer,
    EventNotInMeet,
    LineUpMissing,
    LegNamesNoAthlete,
    SplitChainDamaged,
    RecordFileDamage,
    SexRefused,
};

// The reason as the summary shows it ("no valid time with a valid course").
const char* passOverText(PassOver reason);

} // namespace wavelog::import
