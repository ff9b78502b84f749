// The texts that stand for unmatched swimmers in the matching, in the two forms the imports write
// them, and the ways the matching reads them back.
//   meet file: the athlete number's text form (a blank before it), a blank, FIRST, a blank, LAST,
//              " - ", club code                      e.g. " 12 JOHN SMITH - ABC"
//   SDIF:      the file's name "LAST, FIRST M", " - ", club code       e.g. "SMITH, JOHN A - ABC"
#pragma once

#include <string>
#include <string_view>

namespace wavelog::import {

enum class MatchMode { MeetFile, Sdif };

// The parts read from an entry; a part the entry does not hold is empty (number 0).
struct EntryParts {
    long athleteNumber = 0;
    std::string first;
    std::string last;
    std::string club;
};

class UnmatchedEntry {
public:
    static std::string sdifEntry(std::string_view trimmedName, std::string_view clubCode);
    static std::string meetFileEntry(long athleteNumber, std::string_view first, std::string_view last,
                                     std::string_view clubCode);

    // The names an entry is looked up by when it is clicked (number, first and last name).
    static EntryParts readClicked(std::string_view entry, MatchMode mode);
    // The names and club an entry is shown by with "Show entire club".
    static EntryParts readForClub(std::string_view entry, MatchMode mode);
    // The swimmer an entry left at Close is added as. In SDIF mode a single middle initial is
    // dropped from the first name, as the import does when it adds a swimmer itself.
    static EntryParts readForClose(std::string_view entry, MatchMode mode);
};

} // namespace wavelog::import
