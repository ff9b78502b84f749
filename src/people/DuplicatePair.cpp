/*
 * Turns each DuplicateReason into the text the lists show, and decides whether a row counts as
 * provisional.
 */
#include "people/DuplicatePair.h"

#include "text/TextCase.h"

namespace wavelog::people {

// An empty text is returned only for a value the switch does not list.
std::string describe(DuplicateReason reason) {
    switch (reason) {
    case DuplicateReason::SameUssId:
        return "same USS ID";
    case DuplicateReason::UnmatchedAndRegistered:
        return "unmatched and registered swimmer, same names and birthday";
    case DuplicateReason::SameNamesAndBirthday:
        return "same names and birthday";
    case DuplicateReason::NicknamePair:
        return "same last name and birthday, first name a nickname of the other";
    case DuplicateReason::FirstNameBeginning:
        return "same last name and birthday, one first name begins the other";
    case DuplicateReason::UssIdWithoutLastLetters:
        return "same USS ID but for its last letters";
    case DuplicateReason::BirthdaySwapped:
        return "same names, birthday with day and month swapped";
    case DuplicateReason::BirthdayOneDigit:
        return "same names, birthday one digit apart";
    }
    return {};
}

bool DuplicateSwimmer::provisional() const {
    // A row counts as provisional when its regStatus is 3 or its club code is "UN" in any letter
    // case.
    constexpr int unmatched = 3;
    return regStatus == unmatched || text::equalsNoCase(clubCode, "UN");
}

} // namespace wavelog::people
