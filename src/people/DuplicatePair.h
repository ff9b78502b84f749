// Two stored swimmer rows that may stand for one child, with the rule that found them.
#pragma once

#include "db/Value.h"

#include <string>

namespace wavelog::people {

// Why two rows look like one swimmer, strongest first.
enum class DuplicateReason {
    SameUssId,               // both rows carry the same USS ID
    UnmatchedAndRegistered,  // an unmatched (or unattached) row and a registered one, same names and birthday
    SameNamesAndBirthday,    // same last and first names and the same birthday
    NicknamePair,            // same last name and birthday; one first name a known short form of the other
    FirstNameBeginning,      // same last name and birthday; one first name begins the other
    UssIdWithoutLastLetters, // one USS ID is the other without its last letters
    BirthdaySwapped,         // same names; the birthdays differ by day and month swapped
    BirthdayOneDigit,        // same names; the birthdays differ in one digit
};

// The reason as the lists show it, e.g. "same USS ID".
std::string describe(DuplicateReason reason);

// One row of a pair as the lists show it. Texts are empty when the column is.
struct DuplicateSwimmer {
    db::Key key = 0;
    std::string lastname;
    std::string firstname;
    std::string nickname;
    std::string clubCode;
    std::string birthday; // YYYY-MM-DD, empty when not known
    std::string sex;
    std::string ussId;
    int regStatus = 1;
    long swims = 0; // whole swims (no splits)

    // "LAST, FIRST".
    std::string name() const { return lastname + ", " + firstname; }
    // An unmatched row or one of the unattached club UN: added by an import rather than registered.
    bool provisional() const;
};

struct DuplicatePair {
    DuplicateSwimmer keep;  // the row suggested to keep: registered, with a USS ID, with more swims
    DuplicateSwimmer other; // the row suggested to merge into it
    DuplicateReason reason = DuplicateReason::SameNamesAndBirthday;
    int score = 0;         // 1 to 100; higher is likelier one swimmer
    bool sameMeet = false; // both swam in one meet: then they are two people
};

} // namespace wavelog::people
