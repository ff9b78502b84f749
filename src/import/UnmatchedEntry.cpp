/*
 * Builds matching entries from an SDIF name or from a meet file's separate name fields. It formats
 * each entry for the dialog and derives the name sets used for lookup, for club listing and for
 * adding a swimmer. Both factories also copy the club code into fileClub, so club and fileClub
 * start equal.
 */
#include "import/UnmatchedEntry.h"

#include "text/TextCase.h"

namespace wavelog::import {

namespace {

// Number text as the program writes it: a blank before a number of 0 or more.
std::string numberText(long n) {
    // 12 gives " 12" and -3 gives "-3".
    return (n >= 0 ? " " : "") + std::to_string(n);
}

// The text before the first blank, or all of s when it holds none.
std::string firstWord(const std::string& s) {
    return s.substr(0, s.find(' '));
}

} // namespace

UnmatchedEntry UnmatchedEntry::sdif(std::string_view trimmedName, std::string_view clubCode) {
    UnmatchedEntry entry;
    entry.mode = MatchMode::Sdif;
    const std::string name = text::trimBlanks(trimmedName);
    // "SMITH, JOHN A" gives last "SMITH" and first "JOHN A". With no comma, the whole name is the
    // last name and first stays empty.
    const auto comma = name.find(',');
    entry.last = comma == std::string::npos ? name : name.substr(0, comma);
    entry.first = comma == std::string::npos ? std::string() : text::trimBlanks(name.substr(comma + 1));
    entry.club = std::string(clubCode);
    entry.fileClub = entry.club;
    return entry;
}

UnmatchedEntry UnmatchedEntry::meetFile(long athleteNumber, std::string_view first, std::string_view last,
                                        std::string_view clubCode) {
    UnmatchedEntry entry;
    entry.mode = MatchMode::MeetFile;
    entry.athleteNumber = athleteNumber;
    entry.first = text::trimBlanks(first);
    entry.last = text::trimBlanks(last);
    entry.club = std::string(clubCode);
    entry.fileClub = entry.club;
    return entry;
}

std::string UnmatchedEntry::text() const {
    if (mode == MatchMode::MeetFile)
        return numberText(athleteNumber) + " " + first + " " + last + " - " + club;
    // An empty first name still shows the comma: "SMITH, - ABC".
    return last + (first.empty() ? "," : ", " + first) + " - " + club;
}

bool UnmatchedEntry::sameSwimmerAs(const UnmatchedEntry& other) const {
    return mode == other.mode && athleteNumber == other.athleteNumber && first == other.first && last == other.last &&
           club == other.club;
}

EntryParts UnmatchedEntry::clicked() const {
    EntryParts parts{athleteNumber, first, last, {}};
    if (mode == MatchMode::MeetFile) {
        // "VAN DYKE" is looked up as "DYKE", while a one-word last name is used as it stands.
        const auto blank = last.find(' ');
        if (blank != std::string::npos && blank + 1 < last.size())
            parts.last = last.substr(blank + 1);
    }
    return parts;
}

EntryParts UnmatchedEntry::forClub() const {
    return {athleteNumber, first, last, club};
}

EntryParts UnmatchedEntry::forClose() const {
    EntryParts parts{athleteNumber, first, last, club};
    const std::size_t n = parts.first.size();
    // "JOHN A" has n = 6 and a blank at index 4, so the cut to n - 1 gives "JOHN " and trimming
    // leaves "JOHN". "JO" has no blank there and stays whole.
    if (mode == MatchMode::Sdif && n >= 2 && parts.first[n - 2] == ' ')
        parts.first = text::trimBlanks(std::string_view(parts.first).substr(0, n - 1));
    return parts;
}

bool UnmatchedEntry::namesItsClub() const {
    // SDIF compares the club with the first name less its middle initial, and a meet file compares
    // it with the first word of the first name. An entry with an empty last name is passed over
    // too.
    const std::string given = mode == MatchMode::Sdif ? forClose().first : firstWord(first);
    return text::equalsNoCase(club, given) || last.empty();
}

} // namespace wavelog::import
