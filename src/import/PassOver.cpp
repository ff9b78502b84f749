/*
 * Turns each pass-over reason into the one fixed text the import summary shows for it. There is
 * one switch case per enumerator and no default, and the empty text at the end covers any value no
 * case names.
 */
#include "import/PassOver.h"

namespace wavelog::import {

const char* passOverText(PassOver reason) {
    // With no default label, a value outside the listed enumerators, such as one cast from an
    // integer, skips every case and reaches the final return.
    switch (reason) {
    case PassOver::ClubNotKnown:
        return "club neither known nor aliased";
    case PassOver::OtherLsc:
        return "swimmer of another LSC";
    case PassOver::NoTime:
        return "no valid time with a valid course";
    case PassOver::NotASwim:
        return "not a swim event (stroke or distance)";
    case PassOver::NameWithoutComma:
        return "swimmer name without a comma";
    case PassOver::LegSwimmerNotFound:
        return "relay leg swimmer not found";
    case PassOver::RelayNotStored:
        return "relay leg of a relay not stored";
    case PassOver::LegBeyondFourth:
        return "relay leg beyond the fourth";
    case PassOver::LegNameWithoutComma:
        return "relay leg name without a comma";
    case PassOver::LegOfOtherRound:
        return "relay leg of the round whose time was not stored";
    case PassOver::SplitsOfOtherRound:
        return "splits of the round whose time was not stored";
    case PassOver::SplitsWithoutSwim:
        return "split record without a stored swim";
    case PassOver::SplitsNotMatching:
        return "splits whose last time differs from the swim";
    case PassOver::SplitsNotInTable:
        return "split count not used for that distance";
    case PassOver::SplitRecordsMissing:
        return "split records announced but missing";
    case PassOver::SplitsBeyond70:
        return "split times beyond the 70th";
    case PassOver::RecordNotUsed:
        return "record type not used";
    case PassOver::UnmatchedNotAdded:
        return "unmatched entry not added (club code equals first name)";
    case PassOver::RelayTeamOtherLsc:
        return "relay team of another LSC";
    case PassOver::NotASwimmer:
        return "athlete named like a relay team or with a one-letter last name";
    case PassOver::EventNotInMeet:
        return "entry for an event the meet file does not list";
    case PassOver::LineUpMissing:
        return "relay line-up missing from the line-up file";
    case PassOver::LegNamesNoAthlete:
        return "relay leg naming no athlete of the file";
    case PassOver::SplitChainDamaged:
        return "split chain that loops or points past the split file";
    case PassOver::RecordFileDamage:
        return "damaged record or link in the record files";
    case PassOver::SexRefused:
        return "assignment refused: swimmers are not of same sex";
    }
    // An empty string rather than a null pointer lets callers print or compare the result without
    // checking it first.
    return "";
}

} // namespace wavelog::import
