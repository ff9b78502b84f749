// A swimmer that no matching rule found, as an import hands it to the matching: the fields the file
// gives (name, athlete number, club), and the text the matching dialog lists it by. The matching
// works on the fields; the text is only shown.
//   meet file: the athlete number's text form (a blank before it), a blank, FIRST, a blank, LAST,
//              " - ", club code                      e.g. " 12 JOHN SMITH - ABC"
//   SDIF:      the file's name "LAST, FIRST M", " - ", club code       e.g. "SMITH, JOHN A - ABC"
#pragma once

#include "db/Value.h"
#include "people/Swimmers.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace wavelog::import {

enum class MatchMode { MeetFile, Sdif };

// The names an entry is looked up, shown or added by; a part it does not give is empty (number 0).
struct EntryParts {
    long athleteNumber = 0;
    std::string first;
    std::string last;
    std::string club;
};

struct UnmatchedEntry {
    MatchMode mode = MatchMode::Sdif;
    // The import's own number for the entry, which the matching hands back with each answer.
    std::size_t id = 0;
    long athleteNumber = 0; // meet files: the athlete's number in the record files
    std::string first;      // trimmed; SDIF: the text after the name's comma, middle initial included
    std::string last;       // trimmed; SDIF: the text before the name's comma
    std::string club;       // the club code the entry was read under (after the club choice)
    std::string fileClub;   // the code the file itself gives the swimmer's club
    // What the file says of the swimmer (birthday, sex, initials, USS ID), kept by a swimmer added
    // for the entry.
    people::SwimmerFacts facts;

    static UnmatchedEntry sdif(std::string_view trimmedName, std::string_view clubCode);
    static UnmatchedEntry meetFile(long athleteNumber, std::string_view first, std::string_view last,
                                   std::string_view clubCode);

    // The entry as the matching dialog lists it (the forms above).
    std::string text() const;
    // Whether two entries stand for one swimmer of the file: same name, number and club.
    bool sameSwimmerAs(const UnmatchedEntry& other) const;

    // The names a click on the entry looks candidates up by. A meet file's two-word last name is
    // looked up by its second word ("VAN DYKE" by "DYKE").
    EntryParts clicked() const;
    // The club whose swimmers "Show entire club" lists, and the last name whose first letter
    // chooses the line shown.
    EntryParts forClub() const;
    // The swimmer Close adds for the entry. In SDIF mode a single middle initial is dropped from the
    // first name, as the import does when it adds a swimmer itself.
    EntryParts forClose() const;
    // Close passes the entry over: a meet file's relay team names its club as the first name.
    bool namesItsClub() const;
};

// A stored swimmer chosen for an entry (by Assign, or added for it by Close).
struct MatchedPair {
    db::Key swimmerKey = 0;
    UnmatchedEntry entry;
};

} // namespace wavelog::import
